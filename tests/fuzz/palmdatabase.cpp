// Palm databases (.prc and .pdb) as the conversion utility and the tests read them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "palmdb/databasereader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto db = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(data, data + size));
    if (db.ok()) {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < db->entries.size(); ++i)
            for (std::uint8_t byte : db->entryData(i))
                sum += byte;
        volatile std::size_t keep = sum;
        (void)keep;
    }
    return 0;
}
