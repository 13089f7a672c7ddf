#!/usr/bin/env python3
"""Writes de_stadt.txt: German place names for the contact window's type-ahead.

The names were compiled by hand for this project: the German cities of roughly 100,000
inhabitants and more ("Großstädte") first, then about five hundred smaller towns from every
federal state; each group in German alphabetical order (umlauts with their base letters).
The type-ahead takes the first entry that matches, so "Frankfurt" finds Frankfurt am Main
before Frankfurt (Oder). Official names are kept, qualifiers included ("Halle (Saale)").
Output: UTF-8, entries separated by CR LF, no line ending after the last entry.

    python3 resources/generator/staedte.py resources/de_stadt.txt
"""
import sys

BIG = """Aachen|Augsburg|Bergisch Gladbach|Berlin|Bielefeld|Bochum|Bonn|Bottrop|Braunschweig|Bremen|Bremerhaven|Chemnitz|Cottbus|Darmstadt|Dortmund|Dresden|Duisburg|Düsseldorf|Erfurt|Erlangen|Essen|Frankfurt am Main|Freiburg im Breisgau|Fürth|Gelsenkirchen|Göttingen|Gütersloh|Hagen|Halle (Saale)|Hamburg|Hamm|Hanau|Hannover|Heidelberg|Heilbronn|Herne|Hildesheim|Ingolstadt|Jena|Kaiserslautern|Karlsruhe|Kassel|Kiel|Koblenz|Köln|Krefeld|Leipzig|Leverkusen|Lübeck|Ludwigshafen am Rhein|Magdeburg|Mainz|Mannheim|Moers|Mönchengladbach|Mülheim an der Ruhr|München|Münster|Neuss|Nürnberg|Oberhausen|Offenbach am Main|Oldenburg|Osnabrück|Paderborn|Pforzheim|Potsdam|Recklinghausen|Regensburg|Remscheid|Reutlingen|Rostock|Saarbrücken|Salzgitter|Schwerin|Siegen|Solingen|Stuttgart|Trier|Ulm|Wiesbaden|Witten|Wolfsburg|Wuppertal|Würzburg"""
# One line per federal state.
SMALL = """Aalen|Achern|Backnang|Baden-Baden|Balingen|Albstadt|Biberach an der Riß|Bietigheim-Bissingen|Böblingen|Bretten|Bruchsal|Bühl|Calw|Crailsheim|Ehingen (Donau)|Ellwangen (Jagst)|Emmendingen|Esslingen am Neckar|Ettlingen|Fellbach|Filderstadt|Freudenstadt|Friedrichshafen|Gaggenau|Geislingen an der Steige|Göppingen|Heidenheim an der Brenz|Herrenberg|Hockenheim|Kehl|Kirchheim unter Teck|Konstanz|Kornwestheim|Lahr/Schwarzwald|Leimen|Leinfelden-Echterdingen|Leonberg|Lörrach|Ludwigsburg|Metzingen|Mosbach|Mühlacker|Nagold|Nürtingen|Offenburg|Ostfildern|Rastatt|Ravensburg|Rheinfelden (Baden)|Rottenburg am Neckar|Schorndorf|Schwäbisch Gmünd|Schwäbisch Hall|Schwetzingen|Sindelfingen|Singen (Hohentwiel)|Sinsheim|Tübingen|Tuttlingen|Überlingen|Vaihingen an der Enz|Villingen-Schwenningen|Waiblingen|Waldshut-Tiengen|Weingarten|Weinheim|Wertheim|Wiesloch|Bad Mergentheim
Altötting|Amberg|Ansbach|Aschaffenburg|Bad Kissingen|Bad Reichenhall|Bad Tölz|Bamberg|Bayreuth|Cham|Coburg|Dachau|Deggendorf|Dillingen an der Donau|Donauwörth|Ebersberg|Eichstätt|Erding|Forchheim|Freising|Fürstenfeldbruck|Füssen|Garmisch-Partenkirchen|Germering|Gunzenhausen|Günzburg|Haßfurt|Herzogenaurach|Hof|Kaufbeuren|Kempten (Allgäu)|Kitzingen|Kronach|Kulmbach|Landsberg am Lech|Landshut|Lauf an der Pegnitz|Lichtenfels|Lindau (Bodensee)|Marktredwitz|Memmingen|Mühldorf am Inn|Neuburg an der Donau|Neumarkt in der Oberpfalz|Neu-Ulm|Nördlingen|Passau|Penzberg|Pfaffenhofen an der Ilm|Rosenheim|Roth|Schwabach|Schweinfurt|Selb|Starnberg|Straubing|Traunstein|Unterschleißheim|Weiden in der Oberpfalz|Weilheim in Oberbayern
Bernau bei Berlin|Brandenburg an der Havel|Eberswalde|Eisenhüttenstadt|Falkensee|Frankfurt (Oder)|Fürstenwalde/Spree|Hennigsdorf|Königs Wusterhausen|Luckenwalde|Neuruppin|Oranienburg|Prenzlau|Rathenow|Schwedt/Oder|Senftenberg|Strausberg|Teltow
Alsfeld|Bad Homburg vor der Höhe|Bad Hersfeld|Bad Nauheim|Bad Vilbel|Baunatal|Bensheim|Dietzenbach|Dreieich|Eschborn|Eschwege|Friedberg (Hessen)|Fulda|Gießen|Griesheim|Heppenheim (Bergstraße)|Hofheim am Taunus|Idstein|Korbach|Lampertheim|Langen (Hessen)|Limburg an der Lahn|Maintal|Marburg|Mörfelden-Walldorf|Neu-Isenburg|Oberursel (Taunus)|Rodgau|Rüsselsheim am Main|Stadtallendorf|Taunusstein|Viernheim|Wetzlar
Anklam|Bergen auf Rügen|Greifswald|Güstrow|Neubrandenburg|Neustrelitz|Parchim|Ribnitz-Damgarten|Stralsund|Waren (Müritz)|Wismar
Achim|Aurich|Barsinghausen|Bramsche|Buchholz in der Nordheide|Burgdorf|Buxtehude|Celle|Cloppenburg|Cuxhaven|Delmenhorst|Einbeck|Emden|Garbsen|Georgsmarienhütte|Gifhorn|Goslar|Hameln|Helmstedt|Holzminden|Laatzen|Langenhagen|Leer (Ostfriesland)|Lehrte|Lingen (Ems)|Lüneburg|Melle|Meppen|Neustadt am Rübenberge|Nienburg/Weser|Norden|Nordhorn|Northeim|Osterholz-Scharmbeck|Osterode am Harz|Papenburg|Peine|Rotenburg (Wümme)|Seelze|Soltau|Springe|Stade|Uelzen|Varel|Vechta|Verden (Aller)|Walsrode|Wilhelmshaven|Winsen (Luhe)|Wolfenbüttel|Wunstorf
Ahlen|Alsdorf|Altena|Arnsberg|Attendorn|Bad Berleburg|Bad Honnef|Bad Oeynhausen|Bad Salzuflen|Beckum|Bergheim|Bergkamen|Bocholt|Borken|Bornheim|Brilon|Brühl|Bünde|Castrop-Rauxel|Coesfeld|Datteln|Delbrück|Detmold|Dinslaken|Dormagen|Dorsten|Dülmen|Düren|Emmerich am Rhein|Emsdetten|Ennepetal|Erftstadt|Erkelenz|Erkrath|Eschweiler|Espelkamp|Euskirchen|Frechen|Geilenkirchen|Geldern|Gevelsberg|Gladbeck|Goch|Greven|Grevenbroich|Gronau (Westf.)|Gummersbach|Haan|Halle (Westf.)|Haltern am See|Harsewinkel|Hattingen|Heiligenhaus|Heinsberg|Hemer|Hennef (Sieg)|Herdecke|Herford|Herten|Herzogenrath|Hilden|Höxter|Hückelhoven|Hürth|Ibbenbüren|Iserlohn|Jülich|Kaarst|Kamen|Kamp-Lintfort|Kempen|Kerpen|Kevelaer|Kleve|Königswinter|Kreuztal|Langenfeld (Rheinland)|Leichlingen|Lemgo|Lengerich|Lippstadt|Lohmar|Löhne|Lübbecke|Lüdenscheid|Lünen|Marl|Mechernich|Meerbusch|Menden (Sauerland)|Meschede|Mettmann|Minden|Monheim am Rhein|Nettetal|Neukirchen-Vluyn|Niederkassel|Oelde|Olpe|Overath|Plettenberg|Porta Westfalica|Pulheim|Ratingen|Rheda-Wiedenbrück|Rheinberg|Rheine|Rösrath|Salzkotten|Sankt Augustin|Schloß Holte-Stukenbrock|Schwelm|Schwerte|Selm|Siegburg|Soest|Sprockhövel|Steinfurt|Stolberg (Rheinland)|Troisdorf|Übach-Palenberg|Unna|Velbert|Verl|Viersen|Voerde (Niederrhein)|Warburg|Warendorf|Wegberg|Werdohl|Wermelskirchen|Werne|Wesel|Wesseling|Wetter (Ruhr)|Willich|Wipperfürth|Würselen|Xanten|Zülpich
Alzey|Andernach|Bad Dürkheim|Bad Kreuznach|Bad Neuenahr-Ahrweiler|Bingen am Rhein|Frankenthal (Pfalz)|Germersheim|Haßloch|Idar-Oberstein|Ingelheim am Rhein|Lahnstein|Landau in der Pfalz|Mayen|Neustadt an der Weinstraße|Neuwied|Pirmasens|Speyer|Wittlich|Worms|Zweibrücken
Dillingen/Saar|Homburg|Merzig|Neunkirchen|Saarlouis|St. Ingbert|St. Wendel|Völklingen
Annaberg-Buchholz|Aue-Bad Schlema|Bautzen|Borna|Coswig|Crimmitschau|Delitzsch|Döbeln|Freiberg|Freital|Glauchau|Görlitz|Grimma|Heidenau|Hoyerswerda|Kamenz|Limbach-Oberfrohna|Löbau|Marienberg|Markkleeberg|Meißen|Mittweida|Oschatz|Pirna|Plauen|Radeberg|Radebeul|Reichenbach im Vogtland|Riesa|Torgau|Weißwasser/O.L.|Werdau|Zittau|Zwickau
Aschersleben|Bernburg (Saale)|Bitterfeld-Wolfen|Burg|Dessau-Roßlau|Halberstadt|Köthen (Anhalt)|Lutherstadt Eisleben|Lutherstadt Wittenberg|Merseburg|Naumburg (Saale)|Quedlinburg|Salzwedel|Sangerhausen|Schönebeck (Elbe)|Staßfurt|Stendal|Weißenfels|Wernigerode|Zeitz
Ahrensburg|Bad Oldesloe|Bad Schwartau|Bad Segeberg|Eckernförde|Elmshorn|Eutin|Flensburg|Geesthacht|Heide|Husum|Itzehoe|Kaltenkirchen|Mölln|Neumünster|Norderstedt|Pinneberg|Plön|Quickborn|Reinbek|Rendsburg|Schleswig|Wedel
Altenburg|Apolda|Arnstadt|Bad Salzungen|Eisenach|Gera|Gotha|Greiz|Ilmenau|Leinefelde-Worbis|Meiningen|Mühlhausen/Thüringen|Nordhausen|Rudolstadt|Saalfeld/Saale|Schmalkalden|Sömmerda|Sondershausen|Sonneberg|Suhl|Weimar"""


def german_sort_key(name):
    table = str.maketrans({"Ä": "A", "Ö": "O", "Ü": "U", "ä": "a", "ö": "o", "ü": "u", "ß": "ss"})
    return name.translate(table).casefold()


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else "de_stadt.txt"
    big = BIG.split("|")
    small = [name for line in SMALL.split("\n") for name in line.split("|")]
    everything = big + small
    duplicates = sorted({name for name in everything if everything.count(name) > 1})
    if duplicates:
        sys.exit("listed twice: " + ", ".join(duplicates))
    ordered = sorted(big, key=german_sort_key) + sorted(small, key=german_sort_key)
    with open(out_path, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(ordered))
    print(f"{len(ordered)} names written to {out_path}")


if __name__ == "__main__":
    main()
