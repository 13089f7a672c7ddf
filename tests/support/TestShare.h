#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QTest>

// A long test program runs as several CTest tests, each taking every n-th of its test
// functions (VELTRANO_TEST_SHARE="k/n", k from 0), so that they run side by side and each
// stays within its limits. Every function belongs to exactly one share, also one added later.
// Without the setting the program runs whole.
namespace TestShare {

// The place of the running test function among the object's test functions.
inline int placeOfCurrent(const QObject* test)
{
    const QMetaObject* meta = test->metaObject();
    const QByteArray current = QTest::currentTestFunction();
    int place = 0;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QByteArray name = method.name();
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0 || name.endsWith("_data") || name == "init" || name == "cleanup"
            || name == "initTestCase" || name == "cleanupTestCase")
            continue;
        if (name == current)
            return place;
        ++place;
    }
    return -1;
}

// From a test's init(): skips the running function unless it is in this run's share.
#define VELTRANO_SKIP_OTHER_SHARES(test)                                                     \
    do {                                                                                     \
        const QList<QByteArray> share = qgetenv("VELTRANO_TEST_SHARE").split('/');           \
        if (share.size() == 2 && share.at(1).toInt() > 0                                     \
            && TestShare::placeOfCurrent(test) % share.at(1).toInt() != share.at(0).toInt()) \
            QSKIP("another share of this program runs it");                                  \
    } while (false)

} // namespace TestShare
