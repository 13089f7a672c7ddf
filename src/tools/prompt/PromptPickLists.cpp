/*
 * Holds the German rows of the prompt builder's pick lists and hands them out as QString lists.
 * The long lists sit in constant UTF-8 tables that one template converts; the two length units and
 * the numbers are made in place. No state changes between calls, so the functions can be called in
 * any order, and each call builds a new list that the caller may alter. Row order matters, because
 * the kFirst constants in the header address rows by position: a row put in ahead of such a
 * position changes what a new window shows first.
 */
#include "tools/prompt/PromptPickLists.h"

#include <cstddef>

namespace {

// clang-format off
const char* const kSymbols[] = {
    "KEINE", "# Allgemeine Symboltypen", "Allgemein", "Link", "URL", "Website", "E-Mail", "Telefon",
    "SMS", "Kontakt", "Visitenkarte", "Adresse", "Standort", "Karte", "Navigation", "Wegbeschreibung",
    "QR-Code", "Barcode", "Dokument", "Datei", "Download", "Upload", "Ordner", "Cloud", "Kalender",
    "Termin", "Uhr", "Wecker", "Favorit", "Herz", "Stern", "Like", "Teilen", "Suchsymbol",
    "Einstellungen", "Info", "Hilfe", "Hinweis", "Warnung", "Fehler", "Checkmark", "Anmelden",
    "Abmelden", "Benutzerkonto", "Profil", "Avatar", "Gruppe", "Community", "Chat", "Nachricht",
    "Kommentar", "Bewertung", "Galerie", "Bild", "Video", "Musik", "Audio", "Podcast", "Play", "Pause",
    "Stop", "Wiedergabe", "Stream", "Downloadsymbol", "Uploadsymbol", "Datenlink", "Formular",
    "Newsletter", "News", "Blog", "RSS", "Wetter", "WLAN", "Bluetooth", "App-Link", "Store-Link",
    "QR-Code-Link", "Social-Link", "Business-Link", "Job-Link", "Karriere-Link", "",
    "# Kommunikation & Messaging", "Telefon", "SMS", "E-Mail", "Chat", "Nachricht", "Forum",
    "Community", "Support", "Helpdesk", "Ticket", "Hotline", "WhatsApp", "Telegram", "Signal",
    "Threema", "Messenger (Meta)", "Viber", "WeChat", "Line", "Discord", "Slack", "Skype", "Zoom",
    "Microsoft Teams", "Google Meet", "Jitsi", "Webex", "Clubhouse", "Threads", "",
    "# Social Media Plattformen", "Facebook", "Facebook Messenger", "Instagram", "Threads (Instagram)",
    "Twitter", "X (ehemals Twitter)", "LinkedIn", "Xing", "TikTok", "YouTube", "YouTube Shorts",
    "Vimeo", "Twitch", "Snapchat", "Pinterest", "Reddit", "Tumblr", "Mastodon", "Bluesky",
    "Truth Social", "Gettr", "Gab", "Hive", "BeReal", "Clubhouse", "Flickr", "DeviantArt", "Dribbble",
    "Behance", "SoundCloud", "Mixcloud", "Spotify", "Apple Music", "Amazon Music", "Tidal", "Bandcamp",
    "Last.fm", "Audiomack", "Anchor", "Substack", "Medium", "Patreon", "OnlyFans", "Ko-fi",
    "Buy Me a Coffee", "GitHub", "GitLab", "Bitbucket", "Stack Overflow", "Reddit Community", "Quora",
    "Wikipedia", "WordPress", "Blogger", "Ghost", "Notion", "Tally", "Google Sites", "Wix", "Weebly",
    "Squarespace", "", "# Karten, Orte & Navigation", "Google Maps", "Apple Maps", "OpenStreetMap",
    "Bing Maps", "Here Maps", "Mapbox", "Waze", "Komoot", "Citymapper", "Tripadvisor", "Foursquare",
    "Yelp", "Street View", "Navigation-Pfeil", "Ortssymbol", "POI-Markierung", "",
    "# Business, Arbeit & Portfolio", "Visitenkarte", "Lebenslauf", "Portfolio", "Projektseite",
    "Agentur", "Unternehmen", "Shop", "E-Commerce", "Store", "Onlineshop", "Produktseite", "Bewertung",
    "Rezension", "LinkedIn Business", "Xing Business", "Freelancer-Profil", "Upwork", "Fiverr",
    "GitHub-Projekt", "Dribbble-Portfolio", "Behance-Showcase", "", "# Technik & Plattformen", "Apple",
    "Android", "Windows", "Linux", "Ubuntu", "macOS", "iOS", "PlayStation", "Xbox", "Nintendo",
    "Steam", "Epic Games", "Unity", "Unreal Engine", "Raspberry Pi", "Arduino", "",
    "# Medien & Content", "Foto", "Video", "Audio", "Podcast", "Livestream", "Reel", "Short", "Story",
    "Album", "Galerie", "Screenshot", "Wallpaper", "Infografik", "Tutorial", "Anleitung", "Download",
    "PDF", "E-Book", "Whitepaper", "Code", "Snippet", "App-Store", "Google Play", "AppGallery", "",
    "# Zahlungs- & Handelsdienste", "PayPal", "Stripe", "Klarna", "Apple Pay", "Google Pay",
    "Samsung Pay", "Amazon Pay", "Visa", "Mastercard", "American Express", "Giropay",
    "Sofortüberweisung", "Bitcoin", "Ethereum", "Litecoin", "Dogecoin", "Binance", "Coinbase",
    "OpenSea", "NFT-Link", "Shopify", "Etsy", "eBay", "Vinted", "", "# Streaming & Entertainment",
    "Netflix", "Amazon Prime Video", "Disney+", "Paramount+", "HBO Max", "Joyn", "RTL+",
    "ARD Mediathek", "ZDF Mediathek", "Spotify", "Deezer", "Apple TV", "YouTube Music", "SoundCloud",
    "Mixcloud", "Twitch", "Kick", "", "# Bildung & Tools", "Google Classroom", "Microsoft Teams",
    "Moodle", "Coursera", "Udemy", "Skillshare", "Khan Academy", "edX", "Notion", "Obsidian", "Craft",
    "UpNote", "Trello", "Asana", "ClickUp", "Todoist", "Evernote", "Google Keep", "OneNote", "Dropbox",
    "Google Drive", "iCloud", "Nextcloud", "Mega", "Box", "WeTransfer", "GitHub Gist", "CodePen",
    "Replit", "", "# Weitere nützliche Symbole", "Impressum", "Datenschutz", "AGB", "Support",
    "Kontaktformular", "Newsletter", "FAQ", "Rückrufservice", "Bewertung abgeben", "Downloadbereich",
    "Pressebereich", "Partnerlink", "Affiliate-Link", "Community-Forum", "Feedback", "Umfrage",
    "Abstimmung", "Login-Seite", "Logout-Seite", "Sicherheitslink", "SSL-Zertifikat", "Verifizierung",
    "Identität", "Biolink", "QR-Link", "KI-Symbol", "ChatGPT", "DALL\u00B7E", "Claude", "Gemini",
    "Perplexity", "Hugging Face",
};
// clang-format on

// clang-format off
const char* const kEmoji[] = {
    "😀 \u2013 grinsendes Gesicht",
    "😃 \u2013 lächelndes Gesicht mit offenen Augen",
    "😄 \u2013 lächelndes Gesicht mit lächelnden Augen",
    "😁 \u2013 strahlendes Gesicht mit lächelnden Augen",
    "😆 \u2013 lachendes Gesicht mit zugekniffenen Augen",
    "😅 \u2013 grinsendes Gesicht mit Schweiß",
    "😂 \u2013 Gesicht mit Freudentränen",
    "🤣 \u2013 am Boden liegend vor Lachen",
    "🥲 \u2013 lächelndes Gesicht mit Träne",
    "😊 \u2013 lächelndes Gesicht mit lächelnden Augen",
    "😇 \u2013 lächelndes Gesicht mit Heiligenschein",
    "🙂 \u2013 leicht lächelndes Gesicht",
    "🙃 \u2013 auf dem Kopf stehendes Gesicht",
    "😉 \u2013 zwinkerndes Gesicht",
    "😌 \u2013 erleichtertes Gesicht",
    "😍 \u2013 lächelndes Gesicht mit Herzaugen",
    "🥰 \u2013 lächelndes Gesicht mit Herzen",
    "😘 \u2013 Gesicht, das einen Kuss schickt",
    "😗 \u2013 küssendes Gesicht",
    "☺\uFE0F \u2013 lächelndes Gesicht",
    "😚 \u2013 küssendes Gesicht mit geschlossenen Augen",
    "😙 \u2013 küssendes Gesicht mit lächelnden Augen",
    "🥲 \u2013 lächelndes Gesicht mit Träne",
    "😋 \u2013 Gesicht, das Essen genießt",
    "😛 \u2013 Gesicht mit herausgestreckter Zunge",
    "😜 \u2013 zwinkerndes Gesicht mit herausgestreckter Zunge",
    "🤪 \u2013 verrücktes Gesicht",
    "😝 \u2013 Gesicht mit herausgestreckter Zunge und zugekniffenen Augen",
    "🤑 \u2013 geldgieriges Gesicht",
    "🤗 \u2013 umarmendes Gesicht",
    "🤭 \u2013 Gesicht mit Hand vor dem Mund",
    "🫢 \u2013 Gesicht mit Hand vor dem Mund (überrascht)",
    "🫣 \u2013 Gesicht, das zwischen den Fingern hindurchschaut",
    "🤫 \u2013 stilles Gesicht (Finger auf Lippen)",
    "🤔 \u2013 nachdenkliches Gesicht",
    "🫡 \u2013 salutierendes Gesicht",
    "🤐 \u2013 Gesicht mit Reißverschlussmund",
    "🤨 \u2013 skeptisches Gesicht",
    "😐 \u2013 neutrales Gesicht",
    "😑 \u2013 ausdrucksloses Gesicht",
    "😶 \u2013 Gesicht ohne Mund",
    "🫥 \u2013 schwindendes Gesicht",
    "😏 \u2013 schmollendes Gesicht",
    "😒 \u2013 unzufriedenes Gesicht",
    "🙄 \u2013 Augen verdrehendes Gesicht",
    "😬 \u2013 Gesicht mit verzogenem Mund",
    "😮\u200D💨 \u2013 erleichtertes Gesicht mit Atem",
    "🤥 \u2013 lügendes Gesicht",
    "😌 \u2013 entspanntes Gesicht",
    "😔 \u2013 nachdenkliches, trauriges Gesicht",
    "😪 \u2013 schläfriges Gesicht",
    "🤤 \u2013 sabberndes Gesicht",
    "😴 \u2013 schlafendes Gesicht",
    "😷 \u2013 Gesicht mit Mundschutz",
    "🤒 \u2013 krankes Gesicht mit Thermometer",
    "🤕 \u2013 verletztes Gesicht mit Verband",
    "🤢 \u2013 übel werdendes Gesicht",
    "🤮 \u2013 erbrechendes Gesicht",
    "🤧 \u2013 niesendes Gesicht",
    "🥵 \u2013 überhitztes Gesicht",
    "🥶 \u2013 gefrorenes Gesicht",
    "🥴 \u2013 benommenes Gesicht",
    "😵 \u2013 schwindliges Gesicht",
    "😵\u200D💫 \u2013 benommenes Gesicht mit Spiralen",
    "🤯 \u2013 explodierender Kopf",
    "🤠 \u2013 Cowboy-Gesicht",
    "🥳 \u2013 Party-Gesicht",
    "😎 \u2013 Gesicht mit Sonnenbrille",
    "🤓 \u2013 Nerd-Gesicht",
    "🧐 \u2013 Gesicht mit Monokel",
    "😕 \u2013 verwirrtes Gesicht",
    "🫤 \u2013 leicht enttäuschtes Gesicht",
    "🙁 \u2013 leicht trauriges Gesicht",
    "☹\uFE0F \u2013 trauriges Gesicht",
    "😮 \u2013 erstauntes Gesicht",
    "😯 \u2013 überrascht neutrales Gesicht",
    "😲 \u2013 sehr erstauntes Gesicht",
    "😳 \u2013 verlegenes Gesicht",
    "🥺 \u2013 flehendes Gesicht",
    "😦 \u2013 leicht enttäuschtes Gesicht mit offenem Mund",
    "😧 \u2013 schockiertes Gesicht",
    "😨 \u2013 ängstliches Gesicht",
    "😰 \u2013 besorgtes Gesicht mit Schweiß",
    "😥 \u2013 trauriges aber erleichtertes Gesicht",
    "😢 \u2013 weinendes Gesicht",
    "😭 \u2013 laut weinendes Gesicht",
    "😱 \u2013 schreiendes Gesicht vor Angst",
    "😖 \u2013 schmerzverzerrtes Gesicht",
    "😣 \u2013 leidendes Gesicht",
    "😞 \u2013 enttäuschtes Gesicht",
    "😓 \u2013 schwitzendes Gesicht",
    "😩 \u2013 erschöpftes Gesicht",
    "😫 \u2013 müdes Gesicht",
    "🥱 \u2013 gähnendes Gesicht",
    "😤 \u2013 triumphierendes Gesicht",
    "😡 \u2013 wütendes Gesicht",
    "😠 \u2013 zorniges Gesicht",
    "🤬 \u2013 fluchendes Gesicht (zensierter Mund)",
    "😈 \u2013 lächelndes Gesicht mit Hörnern",
    "👿 \u2013 wütendes Gesicht mit Hörnern",
    "💀 \u2013 Totenkopf",
    "☠\uFE0F \u2013 Totenkopf mit Knochen",
    "💩 \u2013 Kothaufen (lustig)",
    "🤡 \u2013 Clown-Gesicht",
    "👹 \u2013 Dämon (japanisch Oni)",
    "👺 \u2013 Tengu (japanische Maske)",
    "👻 \u2013 Geist",
    "👽 \u2013 Alien",
    "👾 \u2013 außerirdisches Monster",
    "🤖 \u2013 Roboter",
    "😺 \u2013 grinsende Katze",
    "😸 \u2013 lächelnde Katze mit lächelnden Augen",
    "😹 \u2013 lachende Katze mit Freudentränen",
    "😻 \u2013 Katze mit Herzaugen",
    "😼 \u2013 grinsende Katze mit zusammengekniffenen Augen",
    "😽 \u2013 küssende Katze",
    "🙀 \u2013 erschrockene Katze",
    "😿 \u2013 weinende Katze",
    "😾 \u2013 verärgerte Katze",
    "🙈 \u2013 nichts sehen",
    "🙉 \u2013 nichts hören",
    "🙊 \u2013 nichts sagen",
    "💋 \u2013 Kussmund",
    "💌 \u2013 Liebesbrief",
    "💘 \u2013 Herz mit Pfeil",
    "💝 \u2013 Herz mit Schleife",
    "💖 \u2013 glitzerndes Herz",
    "💗 \u2013 wachsendes Herz",
    "💓 \u2013 schlagendes Herz",
    "💞 \u2013 sich drehende Herzen",
    "💕 \u2013 zwei Herzen",
    "💟 \u2013 Herzsymbol",
    "❣\uFE0F \u2013 Ausrufezeichen in Herzform",
    "💔 \u2013 gebrochenes Herz",
    "❤\uFE0F \u2013 rotes Herz",
    "🧡 \u2013 orangefarbenes Herz",
    "💛 \u2013 gelbes Herz",
    "💚 \u2013 grünes Herz",
    "💙 \u2013 blaues Herz",
    "💜 \u2013 violettes Herz",
    "🤎 \u2013 braunes Herz",
    "🖤 \u2013 schwarzes Herz",
    "🤍 \u2013 weißes Herz",
    "💯 \u2013 100 Punkte (Zustimmung)",
    "💢 \u2013 Ärgersymbol",
    "💬 \u2013 Sprechblase",
    "👁\uFE0F\u200D🗨\uFE0F \u2013 Auge in Sprechblase",
    "🗨\uFE0F \u2013 Sprechblase (links)",
    "🗯\uFE0F \u2013 Zornesblase (rechts)",
    "💭 \u2013 Gedankenblase",
    "💤 \u2013 Schlafsymbol",
};
// clang-format on

// clang-format off
const char* const kColours[] = {
    "Alabaster", "Altrosa", "Amaranth", "Amber", "Anthrazit", "Aqua", "Aquamarin", "Azurblau", "Beige",
    "Bernstein", "Blassblau", "Blassgelb", "Blassgrün", "Blasslila", "Blassrosa", "Blassrot",
    "Blassviolett", "Blau", "Bordeaux", "Bronze", "Braun", "Brombeer", "Burgunderrot", "Cadmiumgelb",
    "Cadmiumrot", "Champagner", "Chromgelb", "Cyan", "Dunkelblau", "Dunkelbraun", "Dunkelgelb",
    "Dunkelgrau", "Dunkelgrün", "Dunkelmagenta", "Dunkeloliv", "Dunkelorange", "Dunkelpetrol",
    "Dunkelrot", "Dunkelviolett", "Eierschale", "Elfenbein", "Erdbraun", "Flieder", "Flamingo",
    "Fuchsia", "Gelb", "Gold", "Goldgelb", "Graublau", "Grau", "Grasgrün", "Grün", "Hellbeige",
    "Hellblau", "Hellbraun", "Hellgelb", "Hellgrau", "Hellgrün", "Helllila", "Helloliv", "Hellorange",
    "Hellpetrol", "Hellpink", "Hellrosa", "Hellrot", "Helltürkis", "Hellviolett", "Honiggelb",
    "Indigoblau", "Jadegrün", "Kadmiumgelb", "Kadmiumrot", "Karamell", "Karminrot", "Khaki",
    "Kirschrot", "Kobaltblau", "Koralle", "Korallenrot", "Kupfer", "Lavendel", "Lachs", "Lachsrosa",
    "Lagunengrün", "Lehmbraun", "Leinenweiß", "Limette", "Limettengrün", "Lindgrün", "Lila", "Magenta",
    "Malve", "Marineblau", "Mauve", "Messing", "Mint", "Mintgrün", "Moosgrün", "Nachtblau", "Neonblau",
    "Neongelb", "Neongrün", "Neonorange", "Neonpink", "Neonrot", "Neonviolett", "Ocker", "Olive",
    "Olivgrün", "Orange", "Orchidee", "Pastellblau", "Pastellgelb", "Pastellgrün", "Pastelllila",
    "Pastellmint", "Pastellorange", "Pastellrosa", "Pastellrot", "Pastelltürkis", "Pastellviolett",
    "Perlgrau", "Perlmutt", "Petrol", "Pfirsich", "Pflaume", "Pink", "Platin", "Purpur", "Rauchgrau",
    "Rosa", "Roségold", "Rosé", "Rot", "Rubinrot", "Saharabeige", "Sand", "Sandbraun", "Saphirblau",
    "Schiefergrau", "Schilfgrün", "Schwarz", "Seegrün", "Smaragdgrün", "Silber", "Silbergrau",
    "Steingrau", "Taubengrau", "Terracotta", "Tintenblau", "Titanweiß", "Türkis", "Ultramarin",
    "Vanille", "Violett", "Weiß", "Weinrot", "Wüstensand", "Ziegelrot", "Zinnoberrot", "Zitronengelb",
};
// clang-format on

// clang-format off
const char* const kStyles[] = {
    "Abstrakt", "Anime / Manga", "Art Deco", "Art Nouveau", "Barock", "Cartoon / Comic-Stil",
    "Charcoal / Sketch", "Collage", "Concept Art", "Cyberpunk", "Expressionismus", "Fantasy",
    "Flat Design", "Fotorealistisches Rendering (PBR)", "Futurismus", "Glitch Art", "Gotik",
    "Raziduzo / Street Art", "Grunge", "Hyperrealismus", "Illustration / Flat Design",
    "Impressionismus", "Isometrisch", "Kubismus", "Low-Poly", "Manga / Anime", "Minimalismus",
    "Modernismus", "Neon / Vaporwave", "Neon-Synthwave", "Oil Painting", "Papercut / Collage",
    "Pixel Art", "Pop Art", "Postmoderne", "Realismus", "Renaissance",
    "Retro-Futurismus (Mid-Century Modern)", "Rokoko", "Sci-Fi", "Steampunk", "Storyboard",
    "Surrealismus", "Typography-Driven", "Vaporwave", "Vektor-Art", "Watercolor (Aquarell)",
    "Watercolor",
};
// clang-format on

// clang-format off
const char* const kForms[] = {
    "Quadrat", "Rechteck", "Abgerundetes Rechteck", "Kreis", "Oval", "Ellipse", "Dreieck",
    "Gleichseitiges Dreieck", "Rechtwinkliges Dreieck", "Spitzwinkliges Dreieck",
    "Stumpfwinkliges Dreieck", "Trapez", "Parallelogramm", "Rhombus", "Raute", "Fünfeck", "Sechseck",
    "Siebeneck", "Achteck", "Neuneck", "Zehneck", "Vieleck (Polygon)", "Abgerundetes Vieleck", "Stern",
    "Fünfzackiger Stern", "Sechszackiger Stern", "Achtzackiger Stern", "Herz", "Pfeil (nach oben)",
    "Pfeil (nach unten)", "Pfeil (nach links)", "Pfeil (nach rechts)", "Doppelpfeil (horizontal)",
    "Doppelpfeil (vertikal)", "Wolke", "Blase (Sprechblase)", "Gedankenblase",
    "Explosion (Comic-Form)", "Blume", "Blatt", "Tropfen", "Träne", "Linse (Mandelform)", "Halbkreis",
    "Viertelkreis", "Kreissegment", "Ring", "Donut (Torus)", "Spirale", "Welle", "Zickzack", "Kreuz",
    "Pluszeichen", "Minuszeichen", "X-Form", "T-Form", "L-Form", "U-Form", "C-Form", "S-Form",
    "Hexagon (Sechseck)", "Heptagon (Siebeneck)", "Oktagon (Achteck)", "Nonagon (Neuneck)",
    "Dekagon (Zehneck)", "Sternform (Allgemein)", "Blütenform", "Punkt", "Linie", "Kurve", "Bogen",
    "Ellipse vertikal", "Ellipse horizontal", "Doppelte Ellipse", "Kapsel (Pillenform)",
    "Abgerundetes Quadrat", "Abgerundetes Viereck", "Langrechteck", "Bannerform", "Schildform",
    "Rautenform", "Karoform", "Diamantform", "Spitzform", "Wappenform", "Wassertropfen", "Sichel",
    "Halbmond", "Kreisbogen", "Ringsegment", "Dreieck nach oben", "Dreieck nach unten",
    "Dreieck nach links", "Dreieck nach rechts", "Trapez nach oben", "Trapez nach unten",
    "Parallelogramm links geneigt", "Parallelogramm rechts geneigt", "Pfeilspitze", "Pfeil mit Rand",
    "Doppelte Pfeilform", "Dreifachpfeil", "Chevron (V-Form)", "Chevron doppelt",
    "Schildkrötenform (organisch)", "Blattform (organisch)", "Freiform", "Unregelmäßige Form",
    "Abstrakte Form", "Blob (organische Fläche)", "Flamme", "Flügel", "Wassertropfen umgekehrt",
    "Glas-Form (Sanduhr)", "Sanduhr", "Schleifenform (Unendlichkeitszeichen)", "Infinity-Symbol",
    "Herz gespiegelt", "Pfeil im Kreis", "Kreis im Quadrat", "Quadrat im Kreis", "Gitterform",
    "Rasterform", "3D-Würfel", "3D-Kugel", "3D-Pyramide", "3D-Zylinder", "3D-Kegel", "3D-Torus (Ring)",
    "3D-Prisma", "3D-Oktaeder", "3D-Dodekaeder", "3D-Ikosaeder", "Kegelstumpf", "Halbkugel",
    "Würfel abgerundet", "Zylinder flach", "Scheibe", "Kuppel", "Bogenform (Arch)", "Torform",
    "Portalform", "Säulenform", "Spiralförmig", "Zahnradform", "Zahnform", "Zahnkranz", "Krone",
    "Schmetterlingsform", "Flügelpaar", "Blütenblatt", "Kleeblattform", "Kleeblatt (dreiblättrig)",
    "Kleeblatt (vierblättrig)", "Herzform (symmetrisch)", "Diamant (geschliffen)", "Kristallform",
    "Polygon frei", "Kurvenpolygon", "Ellipse gestreckt", "Oval vertikal", "Oval horizontal",
    "Sonderform (Custom)",
};
// clang-format on

// clang-format off
const char* const kLanguages[] = {
    "Afrikaans", "Albanisch", "Amharisch", "Arabisch", "Armenisch", "Aserbaidschanisch", "Baskisch",
    "Bengalisch", "Bosnisch", "Bulgarisch", "Burmesisch", "Chinesisch (Vereinfacht)",
    "Chinesisch (Traditionell)", "Dänisch", "Deutsch", "Englisch", "Esperanto", "Estnisch", "Finnisch",
    "Französisch", "Galicisch", "Georgisch", "Griechisch", "Gujarati", "Haitianisch\u2011Kreolisch",
    "Haussa", "Hebräisch", "Hindi", "Hmong", "Indonesisch", "Irisch", "Isländisch", "Italienisch",
    "Japanisch", "Javanisch", "Kannada", "Kasachisch", "Khmer", "Kinyarwanda", "Koreanisch",
    "Kroatisch", "Kurdisch (Kurmandschi)", "Laotisch", "Latein", "Lettisch", "Litauisch",
    "Luxemburgisch", "Mazedonisch", "Malaiisch", "Malayalam", "Maltesisch", "Maori", "Marathi",
    "Mongolisch", "Nepali", "Niederländisch", "Norwegisch (Bokmål)", "Paschtunisch",
    "Persisch (Farsi)", "Polnisch", "Portugiesisch (Brasilien)", "Portugiesisch (Portugal)", "Punjabi",
    "Rumänisch", "Russisch", "Samoanisch", "Schottisches Gälisch", "Serbisch", "Sesotho", "Sindhi",
    "Singhalesisch", "Somali", "Spanisch (Lateinamerika)", "Spanisch (Spanien)", "Suaheli",
    "Sundanesisch", "Swahili", "Schwedisch", "Tagalog", "Tamil", "Telugu", "Thailändisch", "Türkisch",
    "Ukrainisch", "Ungarisch", "Urdu", "Usbekisch", "Vietnamesisch", "Walisisch", "Xhosa", "Yoruba",
    "Zulu",
};
// clang-format on

const char* const kColourConcepts[] = {
    "Analog",      "Komplementär", "Triadisch",  "Split-Komplementär", "Tetradisch",   "Monochrom",
    "Quadratisch", "Pentadisch",   "Warme Töne", "Kalte Töne",         "Tints (Hell)", "Shades (Dunkel)",
};

// Taking the array by reference lets the compiler deduce the row count N from the table, so a row
// can be added or removed without a count to keep in step. For the colour concepts N is 12. A
// plain pointer would have lost that length and does not compile as an argument here. The tables
// have no end mark; the length alone stops the loop, so an empty string in the middle is a row
// like the others and does not cut the list short.
template <std::size_t N>
QStringList rowsOf(const char* const (&rows)[N])
{
    QStringList list;
    // The final size is known, so one allocation is enough. The cast is there because N is an
    // unsigned std::size_t while Qt counts in the signed qsizetype.
    list.reserve(qsizetype(N));
    for (const char* row : rows)
        list << QString::fromUtf8(row);
    return list;
}

} // namespace

namespace PromptPickLists {

// The list is flat: nothing but the text sets a heading apart from a symbol. Entry 0 is "KEINE",
// entry 1 the heading "# Allgemeine Symboltypen" and entry 2 the first symbol, "Allgemein".
// iconPrompt passes the symbol through bracketed, so "Stern" becomes "[STERN]" and "KEINE" becomes
// "[KEINE]".
QStringList symbols()
{
    // Some names stand in more than one group, for example "Telefon" under the general symbols and
    // under communication, or "Spotify" under social media and under streaming. A search by text
    // finds the first of them, so only the position tells such rows apart. Both give the same
    // prompt, since the text alone goes into it.
    return rowsOf(kSymbols);
}

// A row has to keep the form emoji, space, en dash (U+2013), space, name, because
// PromptTemplates::emojiOf cuts at the first such separator. "🤖 – Roboter" gives "🤖" this way.
// With a plain hyphen the separator would not be found, and the German name would go into the
// prompt as well. Commas and brackets in a name do no harm, as everything after the separator is
// dropped.
QStringList emoji()
{
    return rowsOf(kEmoji);
}

// Rows are names, not colour values; the AI reads the word, and nothing here maps it to RGB. In a
// prompt the name is capitalised and bracketed, so "Türkis" becomes "[TÜRKIS]" and "Weiß" becomes
// "[WEISS]", one letter longer. The order is only roughly alphabetical, for "Bronze" stands before
// "Braun", so a binary search would miss rows.
QStringList colours()
{
    return rowsOf(kColours);
}

// A row may join two terms with a slash or explain one in brackets, and the whole row is used:
// "Anime / Manga" reaches the icon and canvas prompts as "[ANIME / MANGA]". Related rows such as
// "Watercolor" and "Watercolor (Aquarell)" are separate choices with different prompt texts. A
// rename here changes the wording of prompts, not just what a list shows.
QStringList styles()
{
    return rowsOf(kStyles);
}

// The chosen row fills the [FORM] marker of the icon template, where it follows the fixed words
// "als Hintergrundform ein", so "Kreis" reads "ein [KREIS]". The canvas and hook prompts have no
// such marker. "Sechseck" and "Hexagon (Sechseck)" are rows of their own, and the part in brackets
// goes into the prompt with the rest.
QStringList forms()
{
    return rowsOf(kForms);
}

// The chosen name ends the rules of the hook prompt and is used as it stands, without capitals or
// brackets: "Deutsch" gives "- Ausgabetext in Deutsch". Fourteen rows, "Afrikaans" to "Dänisch",
// stand before it, which is why kFirstLanguage is 14. A language added among those moves it to 15,
// and the constant has to move with it; one added after "Deutsch" changes nothing there.
QStringList languages()
{
    return rowsOf(kLanguages);
}

// The unit stands right after the limit in the hook prompt, so entry 1 with the limit "5" gives "-
// Verwende max. 5 Wörter". kFirstLengthUnit points at that entry; with the two swapped, a new
// window would start with "Zeichen".
QStringList lengthUnits()
{
    return {QStringLiteral("Zeichen"), QStringLiteral("Wörter")};
}

// kFirstLimit and kFirstVariantCount are positions in this list, not the numbers themselves.
// Position p holds the number p + 1, so 4 stands for "5" and 2 for "3". If the list began at
// another number, both would show a different first value.
QStringList counts()
{
    QStringList rows;
    // Counting starts at 1, so a zero cannot be picked. The upper bound is inclusive, which puts
    // "60" at position 59.
    for (int n = 1; n <= 60; ++n)
        rows << QString::number(n);
    return rows;
}

// The chosen row replaces [FARBHARMONIE] in the canvas prompt, the colour scheme for elements
// whose colour the description leaves open. "Tints (Hell)" becomes "[TINTS (HELL)]" there. It is
// entry 10, so kFirstColourConcept has to follow when a row is put in ahead of it.
QStringList colourConcepts()
{
    return rowsOf(kColourConcepts);
}

} // namespace PromptPickLists
