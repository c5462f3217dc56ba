#pragma once

// A foundation header that reaches up into the composition root: the layering check must name this line.
#include "app/screen_catalogue.h"
