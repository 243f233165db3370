#pragma once
#include "low/a.h"
#include "other/unlisted.h"
