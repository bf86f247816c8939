/*
 * Defines the single collection object that the header declares extern.
 */
#include "settings/ColorGradientModelSchemes.h"

ColorGradientModelSchemaManager colorMapSchemes;
