#pragma once
#include "game/catalog/CatParts.h"  // the record lives with the other catalog records
