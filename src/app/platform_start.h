#pragma once

#include <vector>

// What the platform needs around Qt's start, each platform in a file of its
// own: platform_start_linux.cpp (X11 and Wayland) and
// platform_start_windows.cpp.

// Before the application exists: readies the process and returns the
// arguments Qt is to see, ended by a null pointer. The tool takes no command
// line, so Qt sees the program's name and what the platform adds.
std::vector<char*> argumentsForQt(char* program);

// Once the application has opened its platform.
void platformStarted();

// Once the tool's windows are gone, with the status the run ends with;
// returns the status for main to return, unless the platform ends the
// process itself.
int platformEnded(int status);
