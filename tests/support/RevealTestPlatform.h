#pragma once

#include "support/TestPlatform.h"

// The test platform on a desktop that may have no file manager: revealWorks false stands
// for a system on which neither the file manager nor the file's folder opens.
class RevealTestPlatform : public TestPlatform
{
public:
    bool revealWorks = true;

    bool revealFile(const QString& path) override
    {
        TestPlatform::revealFile(path);
        return revealWorks;
    }
};
