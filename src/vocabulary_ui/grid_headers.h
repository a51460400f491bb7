#pragma once
#include "vocabulary/grid_layouts.h"
