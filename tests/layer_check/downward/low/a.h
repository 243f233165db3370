#pragma once
#include <vector>
#include "low/b.h"
