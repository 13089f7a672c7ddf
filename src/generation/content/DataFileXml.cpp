#include "generation/content/DataFileXml.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "export/FileSaver.h"
#include "platform/ReadAtMost.h"
#include "platform/SystemReason.h"
#include "platform/XmlText.h"

namespace {

const QString Root = QStringLiteral("VLNR");

} // namespace

DataFileXml::Record DataFileXml::parse(const QByteArray& bytes, const QString& recordName, const QStringList& wanted)
{
    Record record;
    QHash<QString, QString> values;
    QXmlStreamReader xml(bytes);
    int depth = 0;
    bool found = false;
    QString refusal;
    QString reading; // the value element being read
    while (!xml.atEnd() && refusal.isEmpty()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            refusal = tr("Die Datei enthält eine Dokumenttyp-Deklaration und wird nicht gelesen.");
            break;
        case QXmlStreamReader::EntityReference:
            refusal = tr("Die Datei enthält einen unbekannten Verweis und wird nicht gelesen.");
            break;
        case QXmlStreamReader::StartElement:
            if (depth == 0 && xml.name() != Root) {
                record.otherKind = true;
                refusal = tr("Die Datei ist keine Datendatei dieses Programms.");
                break;
            }
            if (depth == 1 && !found && xml.name() == recordName) {
                found = true;
                while (xml.readNextStartElement()) {
                    const QString name = xml.name().toString();
                    reading = name;
                    if (!wanted.contains(name) || values.contains(name)) {
                        xml.skipCurrentElement();
                        continue;
                    }
                    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                    if (!xml.hasError())
                        values.insert(name, text);
                    else
                        break;
                    reading.clear();
                }
                break; // the record's end element has been read; depth stays at the root
            }
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        record.otherKind = false;
        // A reference to a character that XML cannot carry names its value, as the same
        // character in another encoding does.
        if (XmlText::refusedReference(xml) && !reading.isEmpty()) {
            record.error = XmlText::notHeld(reading);
            return record;
        }
        // The reader's own words and where it stopped, as other XML programs report it.
        record.error = tr("%1 - Offset:%2").arg(xml.errorString()).arg(xml.characterOffset());
        return record;
    }
    if (!refusal.isEmpty()) {
        record.error = refusal;
        return record;
    }
    if (!found) {
        record.otherKind = true;
        record.error = tr("Die Datei enthält keine Daten dieser Seite („%1“).").arg(recordName);
        return record;
    }
    for (const QString& name : wanted) {
        if (!values.contains(name)) {
            record.error = tr("In der Datei fehlt der Wert „%1“.").arg(name);
            return record;
        }
        // Another encoding than UTF-8 can bring in what no XML file holds; it would not save.
        if (!XmlText::canHold(values.value(name))) {
            record.error = XmlText::notHeld(name);
            return record;
        }
    }
    record.values = values;
    return record;
}

DataFileXml::Record DataFileXml::read(const QString& path, const QString& recordName, const QStringList& wanted)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Record record;
        record.error = tr("Die Datei „%1“ konnte nicht geöffnet werden: %2")
                           .arg(QFileInfo(path).fileName(), SystemReason::of(file));
        return record;
    }
    const QByteArray bytes = file.size() > MaximumFileBytes ? QByteArray() : readAtMost(file, MaximumFileBytes + 1);
    if (file.size() > MaximumFileBytes || bytes.size() > MaximumFileBytes) {
        Record record;
        record.error = tr("Die Datei „%1“ ist zu groß für eine Datendatei.").arg(QFileInfo(path).fileName());
        return record;
    }
    return parse(bytes, recordName, wanted);
}

QByteArray DataFileXml::serialise(const QString& recordName, const QList<QPair<QString, QString>>& values,
                                  QString* reason)
{
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return QByteArray();
    };
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(Root);
    xml.writeStartElement(recordName);
    for (const auto& [name, value] : values) {
        xml.writeStartElement(name);
        if (!XmlText::writeText(xml, value))
            return fail(xml.hasError() ? XmlText::writerFailed() : XmlText::notHeld(name));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        return fail(XmlText::writerFailed());
    // Our text files end their lines with CR LF. A line end inside a value turns into CR LF
    // as well, which every XML reader gives back as the LF it was; a CR in a value
    // is written as a character reference, so it survives too.
    document.replace("\n", "\r\n");
    return document;
}

QString DataFileXml::write(const QString& path, const QString& recordName, const QList<QPair<QString, QString>>& values)
{
    QString reason;
    const QByteArray contents = serialise(recordName, values, &reason);
    if (contents.isEmpty())
        return FileSaver::failure(path, reason);
    if (contents.size() > MaximumFileBytes)
        return FileSaver::failure(path, tr("Die Datendatei wäre größer als %1 MB und könnte nicht wieder geöffnet "
                                           "werden.")
                                            .arg(MaximumFileBytes >> 20));
    return FileSaver::save(path, contents);
}

QString DataFileXml::savedTitle()
{
    return tr("Gespeichert");
}

QString DataFileXml::savedMessage()
{
    return tr("Die von Ihnen angelegte Datei wurde gespeichert.");
}
