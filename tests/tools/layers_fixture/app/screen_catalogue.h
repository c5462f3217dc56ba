#pragma once

#include "foundation/reaches_up.h"
