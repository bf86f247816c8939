#include "options/OptionsSheet.h"

OptionsPageTable OptionsSheet::standardPages()
{
    OptionsPageTable table;
    return table;
}
