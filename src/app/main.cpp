#include <QApplication>

#include "app/Startup.h"
#include "platform/AppPath.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kirobu::AppContext context;
    context.appPath = kirobu::GetAppPath();
    if (kirobu::Main(context) == nullptr) {
        return 1;
    }
    return QApplication::exec();
}
