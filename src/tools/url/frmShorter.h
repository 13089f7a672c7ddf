#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "tools/url/UrlToolDialog.h"
#include "widgets/ToastControl.h"

class Canvas;
class CustomButton;
class LinkLabel;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPainter;
class QTimer;
class RaziduzoSettings;
namespace ServiceAddresses {
struct Address;
}

// What the shortener is given when it opens: the link to shorten and where its results go.
struct ShortenerInput
{
    // The text of the link field, as it stands when the window opens.
    QString link;
    // Writes the short URL into the link field (whose change regenerates the code).
    std::function<void(const QString& shortUrl)> takeOver;
    // Hands a short URL and its note to the saved-links window; none while that window is
    // not there, and then the icon does nothing.
    std::function<void(const QString& shortUrl, const QString& note)> saveToLinkList;
    // The service's address, its token and its pages (the defaults without a store).
    RaziduzoSettings* settings = nullptr;
};

// The link shortener: sends the link of the link page to the shortener service and gives
// the short URL back to the link field. One request per opening; only an answer that is
// one web address counts as a short URL, and only then can it be taken over, opened or
// saved. The request belongs to the window and ends when the window closes.
class frmShorter : public UrlToolDialog
{
    Q_OBJECT

public:
    // The open window, or a new one for `input` when none is open.
    static frmShorter* instance(const ShortenerInput& input = {});

    // How long the service may take to answer, in milliseconds (tests shorten it).
    static inline int TimeoutMs = 60000;

    QLabel* Label1 = nullptr;
    CustomButton* Button1 = nullptr; // Übernehmen
    CustomButton* Button2 = nullptr; // Abbrechen
    CustomButton* Button3 = nullptr; // Kürzen
    QNetworkAccessManager* WebConnection = nullptr;
    QLabel* lblShort = nullptr;
    QLabel* lblOriginal = nullptr; // never shown: the whole link
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    QLabel* Label6 = nullptr;
    Canvas* canHelpShorter = nullptr;
    Canvas* Canvas1 = nullptr;
    Canvas* Canvas2 = nullptr;
    LinkLabel* LinkLabel1 = nullptr;
    QLabel* lblOriginal1 = nullptr;
    Canvas* canLinkliste = nullptr;
    Canvas* canEdit = nullptr;
    Canvas* canHeader = nullptr;
    Canvas* canHeaderIcon = nullptr;
    QLabel* lblHeaderTitel = nullptr;
    QLabel* lblHeaderText = nullptr;
    QLabel* lblDatenschutzhinweis = nullptr;

    void Button1_Pressed(CustomButton* control);
    void Button2_Pressed(CustomButton* control);
    void Button3_Pressed(CustomButton* control);
    void WebConnection_ContentReceived();
    bool lblShort_MouseDown(QLabel* control, int x, int y);
    void lblShort_MouseEnter(QWidget* control);
    void lblShort_MouseExit(QWidget* control);
    void lblOriginal_MouseEnter(QLabel* control);
    bool lblOriginal1_MouseDown(QLabel* control, int x, int y);
    bool canHelpShorter_MouseDown(Canvas* control, int x, int y);
    void canHelpShorter_MouseEnter(Canvas* control);
    bool canLinkliste_MouseDown(Canvas* control, int x, int y);
    void canLinkliste_MouseEnter(Canvas* control);
    bool canEdit_MouseDown(Canvas* control, int x, int y);
    void canEdit_MouseEnter(Canvas* control);
    void canHeader_Paint(QPainter* g);
    void lblDatenschutzhinweis_MouseEnter(QLabel* control);
    void lblDatenschutzhinweis_MouseExit(QLabel* control);
    bool lblDatenschutzhinweis_MouseDown(QLabel* control, int x, int y);

    // Shows `text` in `label`, cut to `maxLength` characters with "..." and the whole text
    // as tooltip when it is longer.
    static void ShowAbbreviatedLabelText(QLabel* label, const QString& text, int maxLength);

    // The short URL the service gave; empty until one arrived.
    QString shortUrl() const { return m_shortUrl; }
    // True while a request is out.
    bool sending() const { return m_reply != nullptr; }

protected:
    void retranslateUi() override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmShorter(const ShortenerInput& input);
    template <typename>
    friend class SingleWindow;
    ~frmShorter() override;
    void CreateControls();

    QString setting(const ServiceAddresses::Address& address) const;
    int abbreviationLength() const;
    void takeEditedLink(const QString& link);
    // Shows the original link beside its caption, abbreviated as the window does, and names it.
    void showOriginal(const QString& link);
    void toast(ToastControl::NotifyType kind, const QString& title, const QString& message);
    // Ends a request that brought no short URL: says why, and "Kürzen" may be pressed again.
    void failed(const QString& reason);
    // False, with a hint, while no short URL has arrived.
    bool haveShortUrl();
    void stopRequest();

    ShortenerInput m_input;
    QNetworkReply* m_reply = nullptr; // the request out, until it ends
    QTimer* m_timeout = nullptr;
    bool m_timedOut = false;
    bool m_tooLarge = false;
    bool m_redirectRefused = false;
    QString m_shortUrl;
};
