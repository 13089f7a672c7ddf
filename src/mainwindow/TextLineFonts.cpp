#include "mainwindow/TextLineFonts.h"

#include <QFontDatabase>

namespace {

std::function<QStringList()>& source()
{
    static std::function<QStringList()> given;
    return given;
}

} // namespace

QStringList TextLineFonts::families()
{
    return source() ? source()() : QFontDatabase::families();
}

void TextLineFonts::setFamiliesSource(std::function<QStringList()> source_)
{
    source() = std::move(source_);
}
