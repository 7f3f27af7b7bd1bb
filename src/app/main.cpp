#include "app/quorvelapp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return QuorvelApp::run(application);
}
