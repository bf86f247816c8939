#pragma once
// The collection of vocal-range schemes: "AmbitusDataTable", one
// "AmbitusData" per scheme, listed by category. Every scheme read is kept:
// isVisible (false for display modes 1 and 2) only decides whether the
// vocal-range view lists the scheme, so reading never loses a user's
// scheme. Constructed empty before main; GUI thread only.
#include "settings/AmbitusData.h"
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/TranslateNames.h"

template <>
struct SchemeCollectionTraits<Options::AmbitusData> : SchemeCollectionKeepAll
{
    static constexpr const char* tableElementName = "AmbitusDataTable";
    static constexpr const char* schemeElementName = "AmbitusData";
};

using AmbitusDataSchemaManager = SchemaManager<Options::AmbitusData, IsCategorized, TranslateNames>;

extern AmbitusDataSchemaManager ambitusSchemes;
