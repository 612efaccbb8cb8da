#pragma once

#include <cstdio>

// The process's own peak in KiB. Not getrusage's ru_maxrss: a spawned child shares the bench's
// memory until exec, and the kernel carries that peak over.
inline long PeakKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long kb = 0;
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    if (f) std::fclose(f);
    return kb;
}
