/*
 * Turns a std::type_info into a short class name and remembers the answer. shortTypeName looks in
 * a process-wide map under a lock; on a miss it demangles the name and passes it to
 * shortTypeNameOf. That function strips from the outside inwards: the leading keyword and const,
 * then trailing marks, and last the qualification, whose search for blanks relies on the earlier
 * steps having removed them.
 */
#include "foundation/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace
{
bool endsWith(const std::string& text, const std::string& tail)
{
    // The size test must come first, as the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void trimBlanks(std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    text.erase(text.find_last_not_of(' ') + 1);
}

std::string demangled(const char* mangledName)
{
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name)
        return mangledName;
    return name.get();
}
} // namespace

std::string shortTypeNameOf(const std::string& demangledName)
{
    std::string name = demangledName;
    trimBlanks(name);
    if (name.compare(0, 6, "class ") == 0)
        name.erase(0, 6);
    else if (name.compare(0, 7, "struct ") == 0)
        name.erase(0, 7);
    if (name.compare(0, 6, "const ") == 0)
        name.erase(0, 6);
    // Pointer, reference and cv marks at the end, in any mix ("T const* const&").
    for (bool changed = true; changed;) {
        // Repeats until a pass removes nothing. "T const* const&" loses "&" and "const" in the
        // first pass, "*" and "const" in the second, and the third finds "T" finished.
        changed = false;
        trimBlanks(name);
        for (const char* tail : {"*", "&", "const", "volatile"}) {
            const std::size_t length = std::char_traits<char>::length(tail);
            // Demanding a longer name guarantees the character read as `before` exists and keeps
            // the name from becoming empty.
            if (!endsWith(name, tail) || name.size() <= length)
                continue;
            // A qualifier word only after a blank or a mark, never the end
            // of a class name such as "Myconst".
            const char before = name[name.size() - length - 1];
            if (tail[0] != '*' && tail[0] != '&' && before != ' ' && before != '*' && before != '&')
                continue;
            name.erase(name.size() - length);
            changed = true;
        }
    }
    // The qualification ends at the last ':' or blank outside template
    // arguments, so "std::map<int, Options::X>" keeps its arguments.
    int depth = 0;
    // For "std::map<int, Options::X>" the cut ends at index 4, leaving "map<int, Options::X>".
    // Counting parentheses does the same for the blank in "(anonymous namespace)::X".
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if ((c == '>' || c == ')') && depth > 0)
            --depth;
        else if (depth == 0 && (c == ':' || c == ' '))
            cut = i;
    }
    // A separator in last place cuts nothing, since the result would be empty.
    if (cut != std::string::npos && cut + 1 < name.size())
        name.erase(0, cut + 1);
    return name;
}

const std::string& shortTypeName(const std::type_info& type)
{
    // Map nodes do not move when others are added and nothing is erased, so the returned
    // references outlive the lock.
    static std::mutex cacheMutex;
    static std::map<std::type_index, std::string> cache;
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto found = cache.find(std::type_index(type));
    if (found != cache.end())
        return found->second;
    return cache.emplace(std::type_index(type), shortTypeNameOf(demangled(type.name()))).first->second;
}
