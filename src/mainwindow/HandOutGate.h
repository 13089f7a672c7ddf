#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "generation/QrStyle.h"

class PreviewLayout;
class PreviewRunner;
class QWidget;

// Every way the code leaves the main window (export, print, clipboard, canvas, checker, the
// export windows) passes here, when the command is chosen and before any dialog asks the
// user for anything. What is handed out is the code of the input as it stands: while the
// input is empty, cannot be made into a code, or its picture cannot be made (a text line
// that fits nowhere around the code, a picture beyond the one limit), the user is told why
// in one box, the same on every route, and nothing runs. The box covers the window that
// asked, so that window is held while it runs.
class HandOutGate : public QObject
{
    Q_OBJECT

public:
    // `window` is the parent of the boxes of its own routes; the encoder and the layout are
    // the window's.
    HandOutGate(QWidget* window, const PreviewRunner* encoder, const PreviewLayout* layout);

    // What a route hands out: the picture as the preview draws it (logo and text line
    // included), or the payload's code alone, encoded anew (the vector documents), which no
    // text line or picture limit concerns.
    enum class Hands { Picture, PlainCode };

    // `handOut` runs once the picture on show is the input's code, after a picture on its way
    // has come. A route (its name, e.g. "copy") waits at most once: a press while its
    // hand-out waits adds nothing. `asker` is the window whose command it is (another
    // window than the main window, say the checker); a refusal is said over it.
    enum class HandOut { Done, Refused, Waiting };
    HandOut HandOutCode(const QString& route, const std::function<bool()>& handOut, QWidget* asker = nullptr,
                        Hands hands = Hands::Picture);

    // True when the picture on show is the code of the input as it stands: the payload is
    // not empty, and the latest picture was made of it in the current look.
    bool ShowsInputCode() const;
    // Why nothing would be handed out now; empty while what the route hands can be.
    QString refusalReason(Hands hands = Hands::Picture) const;
    // Says a failure of a hand-out in the box every route shows, over the window that asked
    // (none: this window).
    void tell(const QString& message, QWidget* asker = nullptr) const;

    // The latest encoding made a picture of this payload in this look.
    void pictureMade(const QString& payload, const QrStyle& style);
    // The latest payload could not be made into a code; `message` is what the user was told.
    void pictureFailed(const QString& message);
    const QString& shownPayload() const { return m_shownPayload; }
    const QrStyle& shownStyle() const { return m_shownStyle; }
    // True while the preview shows an older payload than the input holds, because the last
    // encoding failed.
    bool stale() const { return m_stale; }
    const QString& failure() const { return m_failure; }

private:
    QWidget* m_window;
    const PreviewRunner* m_encoder;
    const PreviewLayout* m_layout;
    // The routes whose hand-out waits for the picture of the latest change.
    QStringList m_waitingRoutes;
    QString m_shownPayload;
    QrStyle m_shownStyle;
    bool m_stale = false;
    QString m_failure;
};
