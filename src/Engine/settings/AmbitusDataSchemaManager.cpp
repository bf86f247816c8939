/*
 * Defines the one collection of vocal-range schemes the program shares.
 */
#include "settings/AmbitusDataSchemaManager.h"

AmbitusDataSchemaManager ambitusSchemes;
