/*
 * Readies the platform, runs the tool's event loop, and returns the status the platform's ending
 * gives back.
 */
#include "app/entree.h"
#include "app/platform_start.h"

#include <QApplication>

int main(int, char* argv[])
{
    std::vector<char*> qtArgv = argumentsForQt(argv[0]);
    // The closing null pointer is not counted.
    int qtArgc = static_cast<int>(qtArgv.size()) - 1;
    QApplication application(qtArgc, qtArgv.data());
    platformStarted();
    int status = 0;
    {
        // Scoped so that the tool's windows are gone before platformEnded runs.
        Entree entree;
        entree.Main();
        status = QApplication::exec();
    }
    return platformEnded(status);
}
