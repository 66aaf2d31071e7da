#pragma once
#include "game/catalog/DBManagerComponent.h"  // beside the store it carries
