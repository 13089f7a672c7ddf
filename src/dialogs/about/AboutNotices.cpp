/*
 * Builds the licence notice as one long plain text, section by section, each under a heading
 * framed with "#" lines. Three licence texts that need quoting in full are kept as constants and
 * inserted after the first library that uses them. Later entries point back with "as above", so
 * the order of the sections carries meaning. The text is German throughout and does not pass
 * through the translation.
 */
#include "dialogs/about/AboutNotices.h"

namespace AboutNotices {

namespace {

// Inserted once, after the stb_image_write entry; giflib further down refers back to it. It has no
// line break at its end, so the place that inserts it adds the empty line.
const char* const kMit =
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
    "associated documentation files (the \"Software\"), to deal in the Software without restriction, including "
    "without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell "
    "copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the "
    "following conditions:\n\n"
    "The above copyright notice and this permission notice shall be included in all copies or substantial "
    "portions of the Software.\n\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
    "LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO "
    "EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN "
    "AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE "
    "OR OTHER DEALINGS IN THE SOFTWARE.";

// Inserted after the libzint entry and shared with libzip, which only says "as above". The
// paragraphs hold no hard breaks inside a sentence, so the field that shows them decides where
// lines wrap.
const char* const kBsd3 =
    "Redistribution and use in source and binary forms, with or without modification, are permitted provided "
    "that the following conditions are met:\n"
    "1. Redistributions of source code must retain the above copyright notice, this list of conditions and the "
    "following disclaimer.\n"
    "2. Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the "
    "following disclaimer in the documentation and/or other materials provided with the distribution.\n"
    "3. Neither the name of the copyright holder nor the names of its contributors may be used to endorse or "
    "promote products derived from this software without specific prior written permission.\n\n"
    "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
    "WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
    "PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY "
    "DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, "
    "PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER "
    "CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR "
    "OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH "
    "DAMAGE.";

// Used by the zlib entry alone. Like the other two constants it is a narrow string and is decoded
// with fromUtf8 when it is joined to the text.
const char* const kZlib =
    "This software is provided 'as-is', without any express or implied warranty. In no event will the authors be "
    "held liable for any damages arising from the use of this software.\n\n"
    "Permission is granted to anyone to use this software for any purpose, including commercial applications, and "
    "to alter it and redistribute it freely, subject to the following restrictions:\n"
    "1. The origin of this software must not be misrepresented; you must not claim that you wrote the original "
    "software. If you use this software in a product, an acknowledgment in the product documentation would be "
    "appreciated but is not required.\n"
    "2. Altered source versions must be plainly marked as such, and must not be misrepresented as being the "
    "original software.\n"
    "3. This notice may not be removed or altered from any source distribution.";

QString heading(const char* title)
{
    // The frame is as long as the title: "# Eigene Inhalte #" has 18 characters and gets 18 signs
    // above and below. qstrlen counts bytes, not characters, which agrees only while titles are
    // plain ASCII; an umlaut takes two bytes in UTF-8 and would make the frame one sign too long.
    const QString line = QString(int(qstrlen(title)), QLatin1Char('#'));
    return line + QLatin1Char('\n') + QString::fromUtf8(title) + QLatin1Char('\n') + line + QLatin1Char('\n');
}

} // namespace

QString text()
{
    // Everything is appended to this one string, and it is built anew on each call. Each block but
    // the last ends in two line breaks, which puts an empty line before whatever follows; a new
    // block has to do the same or the next heading sticks to it.
    QString t;
    t += heading("# Eigene Inhalte #");
    t += QStringLiteral(
        "Alle Bilder, Symbole und Grafiken dieser Software wurden eigens für sie von ihrem eigenen "
        "Grafikgenerator gezeichnet; keines wurde aus einer anderen Quelle übernommen. Die Software liefert "
        "keine Tondateien mit.\n\n"
        "Symbole in den Bildern: Fork Awesome, Copyright 2012-2018 Dave Gandy, 2018 Fork Awesome, "
        "SIL Open Font License 1.1 (https://openfontlicense.org). Buchstaben in den Bildern: DejaVu Sans, "
        "Copyright 2003 Bitstream, Inc., Bitstream Vera License; DejaVu-Änderungen gemeinfrei. Die Bilder "
        "enthalten die Umrisse einzelner Zeichen, nicht die Schriften selbst.\n\n");

    // The first three libraries are listed with a link to their licence instead of its text. The
    // entries after them quote the licence in full or refer to one quoted earlier.
    t += heading("# Verwendete Bibliotheken #");
    t += QStringLiteral(
        "Qt 6 (https://www.qt.io)\nCopyright The Qt Company Ltd.\nGNU Lesser General Public License v3 "
        "(https://www.gnu.org/licenses/lgpl-3.0.html)\n\n"
        "ZXing-C++ (https://github.com/zxing-cpp/zxing-cpp)\nCopyright ZXing authors\nApache License 2.0 "
        "(https://www.apache.org/licenses/LICENSE-2.0)\n\n"
        "ZBar (https://github.com/mchehab/zbar)\nCopyright 2007-2009 Jeff Brown; QR Code reader copyright "
        "1999-2009 Timothy B. Terriberry\nGNU Lesser General Public License v2.1 or later "
        "(https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html)\n\n");
    t += QStringLiteral("libzint (https://zint.org.uk)\nCopyright 2007-2022 Robin Stuart and the Zint authors\n"
                        "BSD 3-Clause License\n\n")
         + QString::fromUtf8(kBsd3) + QStringLiteral("\n\n");
    // "As above" means the BSD text just inserted with libzint, so this entry has to stay below
    // that one.
    t += QStringLiteral("libzip (https://libzip.org)\nCopyright 1999-2020 Dieter Baron and Thomas Klausner\n"
                        "BSD 3-Clause License (as above)\n\n");
    t += QStringLiteral("stb_image_write (https://github.com/nothings/stb)\nCopyright 2017 Sean Barrett\n"
                        "MIT License (or public domain, at your choice)\n\n")
         + QString::fromUtf8(kMit) + QStringLiteral("\n\n");
    // Refers back to the MIT text of the entry before it. Moving or removing that entry would
    // leave this one without its licence text.
    t += QStringLiteral("giflib (https://giflib.sourceforge.net)\nCopyright 1997 Eric S. Raymond\n"
                        "MIT License (as above)\n\n");
    t += QStringLiteral("zlib (https://zlib.net)\nCopyright 1995-2022 Jean-loup Gailly and Mark Adler\n"
                        "zlib License\n\n")
         + QString::fromUtf8(kZlib) + QStringLiteral("\n\n");

    t += heading("# Markenhinweis: #");
    t += QStringLiteral("\"QR Code\" ist eine eingetragene Marke der DENSO WAVE INCORPORATED.\n"
                        "Diese Software verwendet ausschließlich die offene QR-Code-Spezifikation\n"
                        "und steht in keiner Verbindung zum Markeninhaber.\n\n");
    t += heading("# Produkt- & Firmennamen: #");
    // The closing sentence has no line break after it, so the text does not end in empty lines.
    t += QStringLiteral("Genannte Produkt- und Firmennamen können Marken ihrer jeweiligen Inhaber sein.");
    return t;
}

} // namespace AboutNotices
