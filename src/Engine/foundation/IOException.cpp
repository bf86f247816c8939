#include "foundation/IOException.h"

IOException::IOException(const std::string& message)
    : NMException(message)
{
}
