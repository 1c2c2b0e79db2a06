// The registry key of a program's settings, over QSettings.
//
// A key is named as in the Windows registry under the current user,
// "\SOFTWARE\<organisation>\<application>[\<group>...]", and lives in QSettings'
// store of that organisation and application: on Windows the registry key itself,
// here ~/.config/<organisation>/<application>.conf. Used by tovak for its window
// placement, options and history ("\SOFTWARE\KNB\ZOMAR").
//
// Failures are results, as the program treats them: a key that cannot be opened
// means defaults on reading and nothing stored on writing.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace settings {

enum class access {
    read,  // the key must exist; nothing is created
    all,   // the key is created when missing
};

class registry {
  public:
    // The user's own settings, in the native store.
    registry();
    // Settings kept in INI files under folder instead, one file per key's application,
    // "<folder>/<organisation>/<application>.ini". For tests and other sandboxes.
    explicit registry(QString folder);
    // Settings kept in the INI file at path, whatever key is opened: where a
    // program saves when its own store cannot be written.
    struct single_file {
        QString path;
    };
    explicit registry(single_file file);
    ~registry();

    // The file that holds key's values (made or not); empty for a name not of the
    // form above.
    QString file_of(const QString& key) const;

    // Opens key, closing any key open before. With access::read it fails when the key
    // holds no value (a key never written reads as absent) or its store cannot be read;
    // with access::all when the store cannot be written. Fails too for a name not of
    // the form above.
    bool open_key(const QString& key, access mode);
    bool is_open() const { return settings_ != nullptr; }

    // An integer value: nullopt when the key is closed, the value missing, or not a
    // 32-bit integer (decimal text or an integer type).
    std::optional<int> read_integer(const QString& name) const;
    // A string value: empty when the key is closed, the value missing, or not a string.
    QString read_string(const QString& name) const;

    // Ignored while no key is open with access::all.
    void write_integer(const QString& name, int value);
    void write_string(const QString& name, const QString& value);

    // Closes the key, storing what was written; false when storing failed.
    bool close_key();

  private:
    std::unique_ptr<QSettings> store_of(const QString& key) const;

    QString folder_;
    QString file_;
    std::unique_ptr<QSettings> settings_;
    bool writable_ = false;
};

}  // namespace settings
