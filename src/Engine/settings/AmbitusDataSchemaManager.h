#pragma once
// The collection of vocal-range schemes: "AmbitusDataTable", one
// "AmbitusData" per scheme, listed by category. Only visible schemes are
// kept when a file is read (a scheme in display mode 1 or 2 reads as
// invisible). Constructed empty before main; GUI thread only.
#include "settings/AmbitusData.h"
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/TranslateNames.h"

template <>
struct SchemeCollectionTraits<Options::AmbitusData> : SchemeCollectionKeepVisible
{
    static constexpr const char* tableElementName = "AmbitusDataTable";
    static constexpr const char* schemeElementName = "AmbitusData";
};

using AmbitusDataSchemaManager = SchemaManager<Options::AmbitusData, IsCategorized, TranslateNames>;

extern AmbitusDataSchemaManager ambitusSchemes;
