#pragma once

// Every item of the main menu bar that the main window hands out by name, menus and
// separators included, from the last menu to the first (within a menu from its last item
// up; a sub-menu is followed by its own items). ITEM names a plain item, INDEXED one of
// the two items that stand in an indexed set.
#define VELTRANO_WINDOW1_MENU_ITEMS(ITEM, INDEXED)                                          \
    ITEM(Menu) ITEM(Kaffeespende) ITEM(UntitledSeparator6) ITEM(InstagramSeite)                \
    ITEM(FacebookSeite) ITEM(KostenlosenNewsletter) ITEM(UntitledSeparator22)                  \
    ITEM(Videoanleitungen) ITEM(Website) ITEM(Supportforum) ITEM(UntitledSeparator4)           \
    ITEM(Bewertung) ITEM(Betatester) ITEM(UntitledSeparator19) ITEM(Cop) ITEM(Wasistneu)       \
    ITEM(Hilfe)                                                                                \
    ITEM(EinstellungenMenu) ITEM(UntitledSeparator11) ITEM(EinstellungenEinstellungen)         \
    ITEM(AnsichtMenu) ITEM(AnsichtFensterimmerimVordergrundhalten)                             \
    ITEM(AnsichtBedienelemneeunteneinausblenden)                                               \
    ITEM(QRVorlagenMenu) ITEM(QRVorlagenQRCodeprogrammieren) ITEM(UntitledSeparator21)         \
    ITEM(QRVorlagenVorgefertigteWerkzeuge) ITEM(UntitledSeparator5)                            \
    ITEM(QRVorlagenPDFUploadKomprimierung) ITEM(UntitledSeparator3)                            \
    INDEXED(QRVorlagenTOTPCode) INDEXED(QRVorlagenGiroCodeEPCQRCode) ITEM(QRVorlagenIBAN)      \
    ITEM(UntitledSeparator17) ITEM(UntitledItem1) ITEM(PayPalMe) ITEM(PayPalSpende)            \
    ITEM(PayPalZahlung) ITEM(UntitledSeparator15) ITEM(QRVorlagenMaps)                         \
    ITEM(MapsOrtungundNavigation) ITEM(MapsGeodatenKarten) ITEM(UntitledSeparator14)           \
    ITEM(QRVorlagenTermin) ITEM(QRVorlagenWiFiWLAN) ITEM(QRVorlagenKontaktvCard)               \
    ITEM(QRVorlagenTwitterTweet) ITEM(QRVorlagenLink) ITEM(QRVorlagenText)                     \
    ITEM(UntitledSeparator2) ITEM(QRVorlagenKopieren)                                          \
    ITEM(EditMenu) ITEM(EditSelectAll) ITEM(UntitledSeparator12) ITEM(EditClear)               \
    ITEM(EditPaste) ITEM(EditCopy) ITEM(EditCut) ITEM(UntitledSeparator8) ITEM(EditUndo)       \
    ITEM(Datei) ITEM(DateiBeenden) ITEM(UntitledSeparator13) ITEM(Update)                      \
    ITEM(UntitledSeparator0) ITEM(DateiDrucken) ITEM(DateiSeiteneinrichtung)                   \
    ITEM(UntitledSeparator7) ITEM(DateiExportQR) ITEM(UntitledItem2) ITEM(PDFPDFnurQR)         \
    ITEM(PDFPDFmitBeschreibung) ITEM(UntitledSeparator10) ITEM(ExportQRCodeWord)               \
    ITEM(UntitledSeparator20) ITEM(ExportQRCodeMarkDown) ITEM(ExportQRCodeBase64)              \
    ITEM(UntitledSeparator9) ITEM(ExportQRCodeEPS) ITEM(ExportQRCodeSVGgerastert)              \
    ITEM(ExportQRSVG) ITEM(UntitledSeparator1) ITEM(ExportQRtga) ITEM(ExportQRwebp)            \
    ITEM(ExportQRCodeHDR) ITEM(ExportQRCodeGIF) ITEM(ExportQRBMP) ITEM(ExportQRTIFF)            \
    ITEM(ExportQRPNG) ITEM(ExportQRJPEG) ITEM(UntitledSeparator18) ITEM(DateialteVersion)      \
    ITEM(DateiSpeichernunter) ITEM(DateiÖffnen) ITEM(UntitledSeparator16)                      \
    ITEM(BetaSpeichernunter) ITEM(BetaÖffnen) ITEM(UntitledSeparator) ITEM(DateiNeu)
