#pragma once

#include <QString>

// What a builder gives the page: the payload, or the reason it refused to build one, and
// a note the user should see although the payload was built.
struct PayloadResult
{
    QString payload; // empty when refused
    QString error;   // message for the user; empty when built
    QString warning; // message for the user about a built payload; usually empty

    bool ok() const { return error.isEmpty(); }
};
