#pragma once

#include "testmain.h"

#include <QApplication>

#define TALLYGLASS_UI_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char **argv) {                                                              \
        TestSupport::prepareWebApplication();                                                      \
        QApplication app(argc, argv);                                                              \
        int result = 0;                                                                            \
        {                                                                                          \
            TestObject test;                                                                       \
            result = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        TestSupport::releaseWebProfile();                                                          \
        return result;                                                                             \
    }
