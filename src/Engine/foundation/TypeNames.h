#pragma once
// The readable class name of a type, for error texts such as the not-found
// and duplicate-name errors of the engine's sorted maps: the demangled name
// without namespace qualification, pointer or reference marks and
// cv-qualifiers, so that `Options::AmbitusData`, `FileSession*` and
// `const FileSession&` give "AmbitusData" and "FileSession". Template arguments are kept
// ("map<int, int>" stays whole after its namespace is cut). A name that does
// not demangle is used as the compiler gives it.
//
// Each type's name is computed once and kept for the life of the process;
// the reference stays valid until exit. Any thread (a mutex guards the
// cache). Never fails.
#include <string>
#include <typeinfo>

const std::string& shortTypeName(const std::type_info& type);

// The same rule applied to a demangled type name.
std::string shortTypeNameOf(const std::string& demangledName);
