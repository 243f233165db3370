#pragma once
#include "right/e.h"
