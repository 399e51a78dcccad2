// One libFuzzer executable per entry: the build names the entry in
// TAMBLOR_FUZZ_TARGET.
#include <cstring>

#include "fuzz_entries.h"
#include "fuzz_support.h"

namespace {

int (*EntryNamed(const char* name))(const uint8_t*, size_t)
{
    for (const FuzzTarget& target : FuzzTargets())
        if (std::strcmp(target.name, name) == 0)
            return target.entry;
    FuzzFault("no fuzz entry of that name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto entry = EntryNamed(TAMBLOR_FUZZ_TARGET);
    return entry(data, size);
}
