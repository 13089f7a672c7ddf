#pragma once

#include <QString>

// The links of the ready-made web tools: a page under "/tools/" of the product web site, and
// in its query the values the user chose. Every query value is percent-encoded as one URL
// component, so a typed "#", "&" or "=" stays inside its value; letters, digits and "-._~"
// pass unchanged, so colour texts and numbers arrive exactly as typed.
namespace WebToolLinks {

// The tools in the order of the window's menu; the number is also the page of the window.
enum Tool : int {
    ColourPalette = 1,
    SnakeGame,
    SecretText,
    Bmi,
    LoremIpsum,
    PasswordGenerator,
    WeddingAnniversaries,
};
inline constexpr int FirstTool = ColourPalette;
inline constexpr int LastTool = WeddingAnniversaries;

// What a page holds; each tool reads only its own values.
struct Inputs
{
    QString name;
    QString hex;         // colour palette: base colour
    QString count;       // colour palette: number of colours
    QString mode;        // colour palette: palette mode
    QString secret;      // secret text: the scrambled message as Base64 text
    QString anniversary; // wedding anniversaries: years married
};

// The page file of a tool on the web site ("tirvel2.html").
QString pageFile(Tool tool);

// "https://" and the host (and port) of a configured site address. Only an https address
// without user, path, query or fragment is taken; anything else gives the default site.
QString siteBase(const QString& configured);
QString defaultSiteBase();

// The tool's link on the site `base`: the personal form carries the user's values, the plain
// form none (the secret text keeps its "secret" in both).
QString link(const QString& base, Tool tool, const Inputs& inputs, bool personal);

// One query value, percent-encoded as a URL component (UTF-8 escapes).
QString encodeValue(const QString& value);

} // namespace WebToolLinks
