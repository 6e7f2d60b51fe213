#include "app/platform_start.h"

// Windows has one platform, which always opens, and gives programs their
// user's regional settings and display scaling without being asked: nothing
// to choose before Qt starts, nothing to hold back or report after.
std::vector<char*> argumentsForQt(char* program) { return {program, nullptr}; }

void platformStarted() {}

int platformEnded(int status) { return status; }
