/*
 * Defines the one preset collection that the header declares extern.
 */
#include "generator/ToneGeneratorSchemes.h"

ToneGeneratorSchemaManager toneGeneratorSchemes;
