#pragma once
// Moved to the shared widgets; this name stays for code written against it.
#include "widgets/SchemaEditorBase.h"
