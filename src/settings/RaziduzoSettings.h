#pragma once

#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The program's store of remembered settings: named values kept in memory and in one XML
// file. A value keeps the kind it was given in (text, Boolean, integer, floating-point
// number, colour) until the next load; the file holds text only, so after a load every value
// is text and its reader converts it (BooleanValue, IntegerValue, ...). A value holding
// characters that XML cannot hold (control characters) is written twice: without them in
// the usual attribute, and exactly, Base64-encoded, in "valuebase64", which a load prefers.
// A value read in a file that XML cannot carry (a file in another encoding can say one)
// falls back to its default on its own; so do the settings after the place where a file
// stops being XML. Either way the file is kept as it was, as a copy beside it.
//
// The store shows nothing itself: progress goes out through Log (setting names, never their
// values), failures through Error, each failure once until a save succeeds again.
//
// A save writes a temporary copy that is renamed over the file; a run killed just then
// leaves that copy beside the file ("Veltrano.xml.AbCdEf"). The store removes such copies of
// its own file when it is made.
class RaziduzoSettings : public QObject
{
    Q_OBJECT

public:
    // A preset is a named set of settings kept in memory only. The store keeps the very map
    // it is given, so later changes of the caller's map show in the preset.
    using PresetMap = QMap<QString, QVariant>;
    using PresetRef = std::shared_ptr<PresetMap>;

    // The file is named after the program file with ".xml" appended, in the user's
    // application-data folder.
    explicit RaziduzoSettings(QObject* parent = nullptr);
    // The given file; a QFileInfo without a path means no file: settings live in memory only.
    explicit RaziduzoSettings(const QFileInfo& file, QObject* parent = nullptr);
    // A file of that name in the user's application-data folder.
    explicit RaziduzoSettings(const QString& fileName, QObject* parent = nullptr);

    // A settings file is a few dozen kilobytes. Its some forty texts from single-line fields
    // (at most 32767 characters each) come to under 11 MB even at eight bytes a character (a
    // quote written as "&quot;" and the exact copy beside it); only the contact's note has no
    // bound of its own, and Save() goes no further than this, so the program never writes a
    // file it cannot read again. A larger file is left where it is, unread.
    static constexpr qint64 MaximumFileBytes = 16 * 1024 * 1024;

    // When true, every write of a setting is followed by Save.
    bool AlwaysSave = true;
    // The settings, by name.
    QMap<QString, QVariant> Values;

    void AddPreset(const QString& name, const PresetRef& preset);
    bool HasPreset(const QString& name) const;
    PresetRef Preset(const QString& name) const;
    void LoadPreset(const QString& name, const QStringList& excluded = {});
    void RemovePreset(const QString& name);
    void RemoveAllPresets();

    // The stored value, or the default, which is then stored (and saved).
    QVariant GetValue(const QString& name, const QString& defaultValue = {});
    // Stores the value in its own kind, replacing an earlier value, then saves.
    void SetValue(const QString& name, const QVariant& value);
    // Forgets a setting; no save.
    void RemoveSetting(const QString& name);

    // Empties the settings. With deleteFile the file is removed and nothing is saved;
    // otherwise the empty store is saved. False when the file could not be deleted (the
    // failure is reported through Error and the settings are kept).
    bool Erase(bool deleteFile);

    // Replaces the settings by those of the file; creates the file when it is missing.
    void Load();
    // Writes all settings to the file, replacing it atomically. False when nothing was written.
    bool Save();

    // The settings file's full path; empty when the store has no file.
    QString FilePath() const { return m_path; }

    // Member-style access: store["Name"] = "VLNR" writes text and saves;
    // store["Name"].value("default") reads like GetValue.
    class Entry
    {
    public:
        Entry& operator=(const QString& text);
        QVariant value(const QString& defaultValue = {}) const;

    private:
        friend class RaziduzoSettings;
        Entry(RaziduzoSettings& store, const QString& name)
            : m_store(store)
            , m_name(name)
        {
        }
        RaziduzoSettings& m_store;
        QString m_name;
    };
    Entry operator[](const QString& name) { return Entry(*this, name); }

    // --- the text forms of the values, as the file holds them ---
    // Text unchanged; Boolean "True"/"False"; integers in decimal; floating-point numbers with
    // a point, whatever the locale; colours "&h" + transparency, red, green, blue in hex.
    static QString ValueText(const QVariant& value);
    // "True" (in any letter case) is true; anything else false.
    static bool BooleanValue(const QVariant& value);
    // Decimal digits; empty or other text gives 0.
    static qint64 IntegerValue(const QVariant& value);
    // A number with a point; empty or other text gives 0.
    static double DoubleValue(const QVariant& value);
    // "&h" + eight hex digits; anything else gives an invalid colour.
    static QColor ColorValue(const QVariant& value);

signals:
    void Error(RaziduzoSettings* store, const QString& message);
    void Log(RaziduzoSettings* store, const QString& message);

private:
    void memberWrite(const QString& name, const QString& text);
    void log(const QString& message);
    void raiseError(const QString& message);
    // Says why the file could not be saved, naming it; false, for the caller to return.
    bool saveFailed(const QString& reason);
    bool errorHeard() const;
    QString keepUnreadableFile();
    // Keeps the file's bytes, as they were read, beside it as ".bad"; the text says where.
    QString keepCopyOfFile(const QByteArray& bytes);
    QString holdUnreadableFile();
    // Removes the temporaries that killed saves of the file left beside it, and nothing else.
    void removeStrayCopies();

    QString m_path;
    QHash<QString, PresetRef> m_presets;
    // A load failure that no one heard (the load in the constructor runs before the owner
    // can bind Error); it is reported at the next load.
    QString m_unheardError;
    // The unreadable file is too large or could not be kept aside: leave it alone rather
    // than overwrite it.
    bool m_holdFile = false;
    // The failures already reported since the last good save, each told only once.
    QSet<QString> m_reported;
};
