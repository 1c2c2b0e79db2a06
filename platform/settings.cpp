/*
 * Keeps a program's values in one QSettings object that exists only while a key is open. open_key
 * has store_of build a candidate, tests it and keeps it only when it passes, so a non-null
 * settings_ means an open key. The read and write calls check that pointer first and otherwise
 * yield nothing or do nothing. close_key stores and drops the object; open_key and the destructor
 * both go through it.
 */
#include "platform/settings.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace settings {
namespace {

// An integer type of the store (the registry's DWORD and QWORD) as a 32-bit integer;
// a DWORD above 0x7FFFFFFF reads as its two's-complement value, as on Windows.
std::optional<int> from_integer_type(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int: return v.toInt();
        // The cast wraps modulo 2^32: 0xFFFFFFFF gives -1, so a negative number kept in a DWORD
        // gets its sign back.
        case QMetaType::UInt: return static_cast<int>(v.toUInt());
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            bool ok = false;
            qlonglong n = v.toLongLong(&ok);
            // Range-checked, not wrapped: 4294967295 held as a LongLong gives nullopt, though as a
            // UInt it reads as -1.
            if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return std::nullopt;
            return static_cast<int>(n);
        }
        default: return std::nullopt;
    }
}

}  // namespace

registry::registry() = default;

registry::registry(QString folder) : folder_(std::move(folder)) {}

registry::~registry() {
    // A failure to store is lost here; a caller that needs to know calls close_key itself first.
    close_key();
}

registry::registry(single_file file) : file_(std::move(file.path)) {}

std::unique_ptr<QSettings> registry::store_of(const QString& key) const {
    // "\SOFTWARE\<organisation>\<application>[\<group>...]"
    const QStringList parts = key.split(u'\\', Qt::SkipEmptyParts);
    // Empty parts were skipped, so the leading backslash is optional and doubled ones do not
    // count.
    if (parts.size() < 3 || parts[0].compare(u"SOFTWARE", Qt::CaseInsensitive) != 0) return {};
    const QString& organisation = parts[1];
    const QString& application = parts[2];
    // file_ is tested before folder_. Each constructor sets at most one of them, so an empty path
    // or folder also selects the native store.
    auto store = !file_.isEmpty() ? std::make_unique<QSettings>(file_, QSettings::IniFormat)
                 : folder_.isEmpty()
                     ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                   organisation, application)
                     : std::make_unique<QSettings>(folder_ + u'/' + organisation + u'/' +
                                                       application + QStringLiteral(".ini"),
                                                   QSettings::IniFormat);
    // Only the key itself: neither organisation-wide nor system-wide values.
    store->setFallbacksEnabled(false);
    // Parts past the third become a group: "\SOFTWARE\KNB\ZOMAR\a\b" gives "a/b", and later names
    // and allKeys are relative to it.
    if (parts.size() > 3) store->beginGroup(parts.mid(3).join(u'/'));
    return store;
}

QString registry::file_of(const QString& key) const {
    const std::unique_ptr<QSettings> store = store_of(key);
    return store ? store->fileName() : QString();
}

bool registry::open_key(const QString& key, access mode) {
    // Done before the new key is tested, so after a failed open no key is open, not the former
    // one.
    close_key();
    std::unique_ptr<QSettings> store = store_of(key);
    if (!store) return false;
    if (store->status() != QSettings::NoError) return false;
    // allKeys also lists values in subgroups, so a key holding only those still opens for reading.
    if (mode == access::read ? store->allKeys().isEmpty() : !store->isWritable()) return false;
    settings_ = std::move(store);
    writable_ = mode == access::all;
    return true;
}

std::optional<int> registry::read_integer(const QString& name) const {
    if (!settings_) return std::nullopt;
    const QVariant v = settings_->value(name);
    // A missing value is an invalid QVariant, which also goes this way and comes back as nullopt.
    if (v.typeId() != QMetaType::QString) return from_integer_type(v);
    // Text stores keep integers as decimal text.
    bool ok = false;
    // The whole text must be a number that fits an int: "12" gives 12, while "12px" and
    // "4294967295" give nullopt.
    int n = v.toString().toInt(&ok, 10);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString registry::read_string(const QString& name) const {
    if (!settings_) return {};
    const QVariant v = settings_->value(name);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

void registry::write_integer(const QString& name, int value) {
    if (settings_ && writable_) settings_->setValue(name, value);
}

void registry::write_string(const QString& name, const QString& value) {
    if (settings_ && writable_) settings_->setValue(name, value);
}

bool registry::close_key() {
    if (!settings_) return true;
    // Writes pending changes out now, while the object still exists to report through status
    // whether that worked.
    settings_->sync();
    bool ok = settings_->status() == QSettings::NoError;
    settings_.reset();
    writable_ = false;
    return ok;
}

}  // namespace settings
