/*
 * Passes web addresses on to the browser callback and reads the process's memory use from Linux's
 * proc file system.
 */
#include "host/system/DesktopSystem.h"

#include "host/network/Url.h"

#include <unistd.h>

#include <fstream>

namespace vorbela::host {

void DesktopSystem::openUrl(const std::string& url) {
    // Any other kind of address is dropped without a word.
    if (isWebUrl(url)) {
        browser(url);
    }
}

std::size_t DesktopSystem::memoryInUse() const {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The file counts in pages: 500 resident pages of 4096 bytes make 2,048,000. If it cannot be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace vorbela::host
