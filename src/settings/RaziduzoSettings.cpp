#include "settings/RaziduzoSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "generation/ColorText.h"
#include "platform/AtomicFile.h"
#include "platform/LineEnd.h"
#include "platform/ReadAtMost.h"
#include "platform/SystemReason.h"
#include "platform/XmlText.h"

namespace {

QString applicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The exact text of a value that XML cannot hold, beside the plain attribute.
const QString kExactValue = QStringLiteral("valuebase64");

// Where and why a settings file stops being XML, in words.
QString xmlFault(const QXmlStreamReader& xml, const QByteArray& bytes)
{
    if (QString::fromUtf8(bytes).trimmed().isEmpty())
        return RaziduzoSettings::tr("die Datei ist leer");
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return RaziduzoSettings::tr("die Datei endet vorzeitig, in Zeile %1").arg(xml.lineNumber());
    if (XmlText::refusedReference(xml))
        return RaziduzoSettings::tr("Zeile %1 verweist auf ein Zeichen, das eine XML-Datei nicht aufnehmen kann")
            .arg(xml.lineNumber());
    return RaziduzoSettings::tr("Zeile %1 enthält ein Zeichen, das dort nicht stehen darf: %2")
        .arg(xml.lineNumber())
        .arg(xml.errorString());
}

// Why a file operation failed: the device's error, or a plain statement where the device
// saw none. `error` is the system's number where the caller knows it.
QString failureText(const QFileDevice& file, int error = 0)
{
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Error: ") + QString::number(file.error()) + QStringLiteral(" (")
               + (error ? SystemReason::text(error) : SystemReason::of(file)) + QLatin1Char(')');
    return QStringLiteral("Error: ") + RaziduzoSettings::tr("Die Datei konnte nicht vollständig geschrieben werden.");
}

// The same for a save that stopped. Over a file that may not be replaced, the system's
// cause, as for a new file.
QString failureText(const AtomicFile& file, const QString& path)
{
    const FileFault& fault = file.fault();
    if (fault.kind == QFileDevice::NoError)
        return QStringLiteral("Error: ")
               + RaziduzoSettings::tr("Die Datei konnte nicht vollständig geschrieben werden.");
    const int refused = fault.error ? 0 : SystemReason::replaceRefused(path);
    return QStringLiteral("Error: ") + QString::number(int(fault.kind)) + QStringLiteral(" (")
           + (refused ? SystemReason::text(refused) : file.reason()) + QLatin1Char(')');
}

// Why a folder could not be made, told by the nearest part of its path that exists.
QString folderFailure(const QString& folder)
{
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot() && existing.absoluteFilePath() != existing.absolutePath())
        existing = QFileInfo(existing.absolutePath());
    if (existing.exists() && !existing.isDir())
        return RaziduzoSettings::tr("„%1“ ist eine Datei, kein Ordner").arg(native(existing.absoluteFilePath()));
    if (existing.exists() && !existing.isWritable())
        return RaziduzoSettings::tr("keine Berechtigung, in „%1“ zu schreiben")
            .arg(native(existing.absoluteFilePath()));
    return RaziduzoSettings::tr("das System hat es abgelehnt, ihn anzulegen");
}

} // namespace

RaziduzoSettings::RaziduzoSettings(QObject* parent)
    : QObject(parent)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_path = QDir(applicationDataFolder()).filePath(program + QStringLiteral(".xml"));
    removeStrayCopies();
    Load();
}

RaziduzoSettings::RaziduzoSettings(const QFileInfo& file, QObject* parent)
    : QObject(parent)
{
    if (!file.filePath().isEmpty())
        m_path = file.absoluteFilePath();
    removeStrayCopies();
    Load();
}

RaziduzoSettings::RaziduzoSettings(const QString& fileName, QObject* parent)
    : QObject(parent)
{
    m_path = QDir(applicationDataFolder()).filePath(fileName);
    removeStrayCopies();
    Load();
}

// --- presets ---

void RaziduzoSettings::AddPreset(const QString& name, const PresetRef& preset)
{
    if (name.isEmpty() || !preset)
        return;
    m_presets.insert(name, preset);
}

bool RaziduzoSettings::HasPreset(const QString& name) const
{
    return m_presets.contains(name);
}

RaziduzoSettings::PresetRef RaziduzoSettings::Preset(const QString& name) const
{
    return m_presets.value(name);
}

void RaziduzoSettings::LoadPreset(const QString& name, const QStringList& excluded)
{
    const PresetRef preset = m_presets.value(name);
    if (!preset)
        return;
    for (auto it = preset->cbegin(); it != preset->cend(); ++it) {
        if (!excluded.contains(it.key()))
            Values.insert(it.key(), it.value());
    }
}

void RaziduzoSettings::RemovePreset(const QString& name)
{
    m_presets.remove(name);
}

void RaziduzoSettings::RemoveAllPresets()
{
    m_presets.clear();
}

// --- settings ---

QVariant RaziduzoSettings::GetValue(const QString& name, const QString& defaultValue)
{
    const auto it = Values.constFind(name);
    if (it != Values.constEnd())
        return *it;
    // Reading a missing setting writes it, so the file lists every setting the program uses.
    Values.insert(name, defaultValue);
    if (AlwaysSave)
        Save();
    return defaultValue;
}

void RaziduzoSettings::SetValue(const QString& name, const QVariant& value)
{
    Values.insert(name, value);
    if (AlwaysSave)
        Save();
}

void RaziduzoSettings::memberWrite(const QString& name, const QString& text)
{
    SetValue(name, text);
}

void RaziduzoSettings::RemoveSetting(const QString& name)
{
    Values.remove(name);
}

RaziduzoSettings::Entry& RaziduzoSettings::Entry::operator=(const QString& text)
{
    m_store.memberWrite(m_name, text);
    return *this;
}

QVariant RaziduzoSettings::Entry::value(const QString& defaultValue) const
{
    return m_store.GetValue(m_name, defaultValue);
}

bool RaziduzoSettings::Erase(bool deleteFile)
{
    if (deleteFile && !m_path.isEmpty()) {
        const QFileInfo info(m_path);
        if (info.exists() && !info.isDir()) {
            QFile file(m_path);
            if (!file.remove()) {
                raiseError(QStringLiteral("Could Not Delete Settings File: ") + native(m_path) + kNativeEol + kNativeEol
                           + failureText(file));
                return false;
            }
            m_holdFile = false;
        }
    }
    Values = {};
    if (!deleteFile)
        Save();
    return true;
}

// --- file ---

void RaziduzoSettings::Load()
{
    Values = {};
    m_holdFile = false;
    const QString unheard = std::exchange(m_unheardError, QString());
    bool failed = false;

    log(QStringLiteral("Locating Settings File"));
    if (!m_path.isEmpty()) {
        const QFileInfo info(m_path);
        bool present = info.exists();
        if (!present) {
            // The save reports its own failure; without a file there is nothing to read.
            present = Save();
            failed = !present;
        }
        if (present) {
            log(QStringLiteral("Settings File Exists"));
            log(QStringLiteral("Loading Settings to XMLDocument"));

            QList<std::pair<QString, QString>> found;
            // Values that XML cannot carry: each falls back to its default on its own.
            QStringList refused;
            int errorCode = 0;
            bool tooLarge = false;
            // What the number alone would not say: a folder of that name, the system's
            // reason, or where and why the file stops being XML.
            QString cause;
            QFile file(m_path);
            QByteArray bytes;
            bool read = false;
            if (QFileInfo(m_path).isDir()) {
                errorCode = int(QFileDevice::OpenError);
                cause = tr("„%1“ ist ein Ordner, keine Datei").arg(native(m_path));
            } else if (!file.open(QIODevice::ReadOnly)) {
                errorCode = file.error() != QFileDevice::NoError ? int(file.error()) : int(QFileDevice::OpenError);
                cause = SystemReason::of(file);
            } else if (file.size() > MaximumFileBytes) {
                errorCode = int(QFileDevice::ReadError);
                tooLarge = true;
            } else if (bytes = readAtMost(file, MaximumFileBytes + 1); file.error() != QFileDevice::NoError) {
                errorCode = int(file.error());
            } else if (bytes.size() > MaximumFileBytes) {
                errorCode = int(QFileDevice::ReadError);
                tooLarge = true;
            } else {
                read = true;
                // Every child element of the root is one setting, whatever its name.
                QXmlStreamReader xml(bytes);
                int depth = 0;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement()) {
                        if (++depth == 2) {
                            const QXmlStreamAttributes attributes = xml.attributes();
                            QString value = attributes.value(QStringLiteral("valuestring")).toString();
                            const QString name = attributes.value(QStringLiteral("namestring")).toString();
                            // The writer writes neither back (its exact copy alone may hold
                            // control characters); a file in another encoding than UTF-8 can
                            // bring them in.
                            if (!XmlText::canHold(name) || !XmlText::canHold(value)) {
                                const QString shown = XmlText::held(name);
                                if (!refused.contains(shown))
                                    refused.append(shown);
                                found.removeIf([&name](const auto& setting) { return setting.first == name; });
                                continue;
                            }
                            if (attributes.hasAttribute(kExactValue)) {
                                const auto exact = QByteArray::fromBase64Encoding(
                                    attributes.value(kExactValue).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                                if (exact)
                                    value = QString::fromUtf8(*exact);
                            }
                            found.append({name, value});
                        }
                    } else if (xml.isEndElement()) {
                        --depth;
                    }
                }
                if (xml.hasError()) {
                    errorCode = int(xml.error());
                    cause = xmlFault(xml, bytes);
                }
            }

            if (errorCode != 0 || !refused.isEmpty()) {
                failed = true;
                file.close();
                QStringList parts;
                if (errorCode != 0) {
                    QString message = QStringLiteral("Could Not Load XML File: ") + native(m_path) + kNativeEol
                                      + kNativeEol + QStringLiteral("Error: ") + QString::number(errorCode);
                    if (tooLarge)
                        message += QLatin1Char(' ')
                                   + tr("(die Datei ist größer als %1 MB)").arg(MaximumFileBytes >> 20);
                    else if (!cause.isEmpty())
                        message += QStringLiteral(" (") + cause + QLatin1Char(')');
                    parts << message;
                }
                for (const QString& name : std::as_const(refused))
                    parts << XmlText::notHeld(name) + QLatin1Char(' ') + tr("Dieser Wert bekommt seinen Standardwert.");
                // A file too large to read was not written by this program: it stays where
                // it is, whole. One that was read is kept as a copy, as it was, since the next
                // save writes only what could be read of it; one that could not be read at all
                // is moved aside.
                QString kept;
                if (tooLarge) {
                    kept = holdUnreadableFile();
                } else if (!read) {
                    kept = keepUnreadableFile();
                } else if (kept = keepCopyOfFile(bytes); !m_holdFile) {
                    if (found.isEmpty())
                        kept += QLatin1Char(' ') + tr("Das Programm arbeitet mit den Standardeinstellungen weiter.");
                    else if (errorCode != 0)
                        kept += QLatin1Char(' ')
                                + tr("Die Einstellungen vor dieser Stelle bleiben; die übrigen bekommen ihre "
                                     "Standardwerte.");
                    else
                        kept += QLatin1Char(' ') + tr("Die übrigen Einstellungen bleiben.");
                }
                if (!kept.isEmpty())
                    parts << kept;
                const QString message = parts.join(kNativeEol + kNativeEol);
                log(message);
                raiseError(message);
            }

            log(QStringLiteral("Reading Settings Data to Object"));
            for (const auto& [name, value] : std::as_const(found)) {
                // Names only: values may be personal (an IBAN, a name) and logs travel.
                log(QStringLiteral("Found Setting: ") + name);
                Values.insert(name, value);
            }
            log(QStringLiteral("Finished Loading Settings from XMLDocument"));
        }
    }

    // A failure of the load in the constructor reaches the owner at its own first load.
    if (!unheard.isEmpty() && !failed) {
        log(unheard);
        raiseError(unheard);
    }
}

bool RaziduzoSettings::Save()
{
    log(QStringLiteral("Saving"));
    if (m_path.isEmpty())
        return false;
    if (m_holdFile) {
        log(QStringLiteral("Not saved: the unreadable settings file is left as it is."));
        return false;
    }

    const QFileInfo info(m_path);
    if (!info.exists()) {
        log(QStringLiteral("File does not exist, creating..."));
        // A new account may not have its application-data folder yet. One that cannot be made
        // (a read-only home) is named with its reason; the save's own error would only say that
        // the file's folder does not exist.
        if (!QDir().mkpath(info.absolutePath())) {
            return saveFailed(QStringLiteral("Error: ")
                              + tr("Der Ordner „%1“ konnte nicht angelegt werden: %2.")
                                    .arg(native(info.absolutePath()), folderFailure(info.absolutePath())));
        }
    }

    log(QStringLiteral("Loading data to Object"));
    QByteArray document;
    {
        QXmlStreamWriter xml(&document);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("settings"));
        for (auto it = Values.cbegin(); it != Values.cend(); ++it) {
            // Half of a surrogate pair no encoding carries; it is left out everywhere.
            const QString text = XmlText::whole(ValueText(it.value()));
            // XML cannot hold control characters, not even escaped; one of them pasted into
            // a field would make the whole file unreadable at the next start.
            const QString plain = XmlText::held(text);
            log(QStringLiteral("Found Setting: ") + it.key());
            xml.writeEmptyElement(QStringLiteral("setting"));
            xml.writeAttribute(QStringLiteral("namestring"), XmlText::held(it.key()));
            xml.writeAttribute(QStringLiteral("valuestring"), plain);
            // Control characters come back through the exact copy; a reader that does not
            // know it still finds the rest of the text.
            if (plain.size() != text.size())
                xml.writeAttribute(kExactValue, QString::fromLatin1(text.toUtf8().toBase64()));
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        if (xml.hasError()) {
            return saveFailed(QStringLiteral("Error: ")
                              + tr("Die Einstellungen konnten nicht als XML geschrieben werden."));
        }
    }
    // Line breaks inside values are written as character references, so every raw line
    // feed here lies between elements.
    document.replace("\n", "\r\n");
    if (document.size() > MaximumFileBytes) {
        return saveFailed(QStringLiteral("Error: ")
                          + tr("Die Einstellungen bräuchten mehr als %1 MB, mehr als das Programm wieder einliest; "
                               "die Datei bleibt, wie sie war.")
                                .arg(MaximumFileBytes >> 20));
    }

    log(QStringLiteral("Saving XML file"));
    AtomicFile out(m_path);
    if (!out.open())
        return saveFailed(failureText(out, m_path));
    // Settings can hold personal data: the file is the owner's alone. A file system without
    // owner rights (a FAT stick) refuses this; the settings are saved all the same.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write is retried with the rest, so the one that fails says why (disk full,
    // file too large) instead of leaving no reason at all.
    bool written = true;
    qint64 done = 0;
    while (written && done < document.size()) {
        const qint64 count = out.write(document.constData() + done, document.size() - done);
        written = count > 0;
        done += std::max<qint64>(count, 0);
    }
    written = written && out.commit();
    if (!written) {
        return saveFailed(failureText(out, m_path));
    }
    // A cause that went away and comes back later is news again.
    m_reported.clear();
    log(QStringLiteral("Saved."));
    return true;
}

QString RaziduzoSettings::keepUnreadableFile()
{
    // A folder of that name is not ours to move; every save will report it.
    if (QFileInfo(m_path).isDir())
        return {};
    const QString bad = m_path + QStringLiteral(".bad");
    // Replaces an older copy in one step, so that copy is lost only when this one is kept.
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_path).filesystemAbsoluteFilePath(), QFileInfo(bad).filesystemAbsoluteFilePath(),
                            error);
    if (!error)
        return tr("Die Datei wurde als „%1“ aufbewahrt; das Programm arbeitet mit den Standardeinstellungen weiter.")
            .arg(native(bad));
    m_holdFile = true;
    return tr("Die Datei konnte nicht als „%1“ aufbewahrt werden. Sie bleibt, wie sie ist, und die Einstellungen "
              "werden nicht gespeichert, bis sie entfernt ist. Das Programm arbeitet mit den Standardeinstellungen "
              "weiter.")
        .arg(native(bad));
}

QString RaziduzoSettings::keepCopyOfFile(const QByteArray& bytes)
{
    const QString bad = m_path + QStringLiteral(".bad");
    // Replaces an older copy in one step, so that copy is lost only when this one is kept.
    AtomicFile copy(bad);
    bool written = copy.open();
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    written = written && copy.write(bytes) == bytes.size() && copy.commit();
    if (written)
        return tr("Die Datei wurde, wie sie war, als „%1“ aufbewahrt.").arg(native(bad));
    m_holdFile = true;
    return tr("Die Datei konnte nicht als „%1“ aufbewahrt werden. Sie bleibt, wie sie ist, und die Einstellungen "
              "werden nicht gespeichert, bis sie entfernt ist. Das Programm arbeitet mit den Standardeinstellungen "
              "weiter.")
        .arg(native(bad));
}

bool RaziduzoSettings::saveFailed(const QString& reason)
{
    raiseError(QStringLiteral("Could Not Save XML File: ") + native(m_path) + kNativeEol + kNativeEol + reason);
    return false;
}

QString RaziduzoSettings::holdUnreadableFile()
{
    m_holdFile = true;
    return tr("Die Datei bleibt, wie sie ist, und die Einstellungen werden nicht gespeichert, bis sie entfernt ist. "
              "Das Programm arbeitet mit den Standardeinstellungen weiter.");
}

void RaziduzoSettings::removeStrayCopies()
{
    if (m_path.isEmpty())
        return;
    // Names only, like every line of the log.
    for (const QString& name : AtomicFile::removeStrays(m_path))
        log(QStringLiteral("Removed a copy a killed save left: ") + name);
}

void RaziduzoSettings::log(const QString& message)
{
    emit Log(this, message);
}

bool RaziduzoSettings::errorHeard() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&RaziduzoSettings::Error));
}

void RaziduzoSettings::raiseError(const QString& message)
{
    if (!errorHeard()) {
        m_unheardError = message;
        return;
    }
    // Every setting written while the folder is unwritable fails for the same reason; the
    // user hears it once, not once per setting.
    if (m_reported.contains(message))
        return;
    m_reported.insert(message);
    emit Error(this, message);
}

// --- value forms ---

QString RaziduzoSettings::ValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QColor:
        return ColorText::format(value.value<QColor>());
    case QMetaType::Double:
    case QMetaType::Float:
        // Shortest text that reads back to the same number; never the user's locale.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return QString::number(value.toULongLong());
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

bool RaziduzoSettings::BooleanValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.toString().trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

qint64 RaziduzoSettings::IntegerValue(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value.toLongLong();
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

double RaziduzoSettings::DoubleValue(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? number : 0;
}

QColor RaziduzoSettings::ColorValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    const QString text = value.toString().trimmed();
    // Exactly the eight digits the file holds, so the transparency byte reads back as well.
    const std::optional<QColor> rgb = text.size() == 10 ? ColorText::parse(text) : std::nullopt;
    if (!rgb)
        return {};
    QColor color = *rgb;
    color.setAlpha(255 - text.mid(2, 2).toInt(nullptr, 16));
    return color;
}
