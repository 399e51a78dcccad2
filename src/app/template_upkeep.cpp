/*
 * Keeps a user's report templates in step with the shipped ones by comparing SHA-256 checksums. A
 * JSON record in the user's folder holds, for each template, the checksum last seeded and the
 * shipped checksum last reported as changed. UpdateUserTemplates walks the shipped *.frf files and
 * sorts each user copy into one of three cases: identical to the shipped one, untouched and so
 * replaced, or changed by the user and reported. The record is written back only when an entry
 * changed.
 */
#include "app/template_upkeep.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/bounded_file.h"
#include "base/safe_save.h"

namespace {

// The record lives in the user's folder, beside the copies it describes.
const QString kRecordName = QStringLiteral("szablony.json");
const QString kFormat = QStringLiteral("tamblor-seeded-templates");
constexpr int kVersion = 1;

// Every version of the shipped templates in the program's history.
const char* const kEarlierShippedTemplates[] = {
    // odsetki.frf
    "2d40159065f99a9aea5bc18c85ad7247df94a9c54aabe476256c4f3c741684f9",
    "7b3fa9a31be3db0d36e4e1299eb0071c72d417ea4e798740e7bd1cba7f3997c1",
    "7e38bc45f44bdc6b444f730819ebf6bc0d6072869f92692fdd98c2ed11401f53",
    "84c374cefe33bd1a14607455a0ced5b0388aaab2a0d1575367f905c5a1d40c4b",
    "80c061c2553bcd52df262479f9972f3bca07b45cd3fff164df9deb2b5fb8f56f",
    // ods01.frf
    "400f3ccb1c842b28abfa65bda69b7ed39d89910c285e9cc3a1cf40c9b1a9c57f",
    "75772ce941e6f2beccd810c8a50617350a60c7d6116ede1f52f100b4ba7cd4cd",
    "04b2e0f6bc46ecf3657df3ea8c8cc169ca3bb998ed0de9e18252305c4d046746",
    // ods03.frf
    "e3c90fd0f0f8b6da15aed3046b3e98437cd823225dd01df0c4f1f42ffd2ea342",
    "f83cd694fc6bf21ec70404ef39e05224ba3b6090f93f403c322a7aeb79b39aed",
    "ff94d761230105c8fd376b99d0a7461ba4faf7989b70d55c3fe9b4fcfe989c0f",
    // rozliczenie.frf
    "a8b6f88d80c5c180558fe0318e968d7bde36ceb057c31eaece92baef530adb33",
    // nota_odsetkowa.frf
    "491b26329265b8976e55092e32824d3634e97e47b72cd88e3f9afae8518a430c",
    // wezwanie_do_zaplaty.frf
    "a9c9ecd4da49ca6e73286728999dc2e53252d0083fd61a7b29e24818f6b52043",
    // zestawienie_odsetek.frf
    "c2778895029687329c1b8045e69e622dbdf2977726a1213cc6c1a49e195d7838",
};

// The checksum of a file's bytes; empty when it cannot be read.
QString Checksum(const QString& path, QByteArray* bytes = nullptr)
{
    QByteArray read;
    // A failed read gives an empty string, which UpdateUserTemplates treats as "leave alone";
    // bytes is then left untouched.
    if (ReadWholeFile(path, &read) != FileRead::Read)
        return QString();
    if (bytes)
        *bytes = read;
    return QString::fromLatin1(QCryptographicHash::hash(read, QCryptographicHash::Sha256).toHex());
}

QJsonObject ReadRecord(const QString& path)
{
    QByteArray bytes;
    if (ReadWholeFile(path, &bytes) != FileRead::Read)
        return QJsonObject();
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    // Bytes that are not JSON give an empty object here, and a record of another format or version
    // is ignored, so every entry starts afresh.
    if (root.value(QLatin1String("format")).toString() != kFormat
        || root.value(QLatin1String("version")).toInt() != kVersion)
        return QJsonObject();
    return root.value(QLatin1String("templates")).toObject();
}

}  // namespace

const QStringList& EarlierShippedTemplates()
{
    // Built once, on the first call, and shared by every later call.
    static const QStringList checksums = [] {
        QStringList list;
        for (const char* known : kEarlierShippedTemplates)
            list << QLatin1String(known);
        return list;
    }();
    return checksums;
}

TemplateUpkeep UpdateUserTemplates(const QString& shippedDir, const QString& userDir, QStringList& problems,
                                   const QStringList& earlierShipped)
{
    TemplateUpkeep upkeep;
    const QDir shipped(shippedDir);
    const QDir user(userDir);
    const QString recordPath = user.filePath(kRecordName);
    QJsonObject record = ReadRecord(recordPath);
    // Kept to compare against at the end, so the file is written only when some entry changed.
    const QJsonObject recordBefore = record;

    for (const QString& name : shipped.entryList({QStringLiteral("*.frf")}, QDir::Files | QDir::Readable, QDir::Name)) {
        QByteArray shippedBytes;
        const QString shippedSum = Checksum(shipped.filePath(name), &shippedBytes);
        const QString copySum = Checksum(user.filePath(name));
        if (shippedSum.isEmpty() || copySum.isEmpty())
            continue;   // no copy (seeding reports why) or an unreadable one: left alone
        QJsonObject entry = record.value(name).toObject();
        // An identical copy was just seeded or already replaced; its checksum is recorded so that
        // a later edit by the user can be told apart.
        if (copySum == shippedSum) {
            entry.insert(QLatin1String("seeded"), shippedSum);
        } else if (copySum == entry.value(QLatin1String("seeded")).toString() || earlierShipped.contains(copySum)) {
            if (!ReplaceFileContents(user.filePath(name), shippedBytes)) {
                problems << QString::fromUtf8("Nie można zapisać pliku %1").arg(user.filePath(name));
                // The entry is not updated, so the next start tries the replacement again.
                continue;
            }
            entry.insert(QLatin1String("seeded"), shippedSum);
            upkeep.replaced << name;
        } else if (entry.value(QLatin1String("noted")).toString() != shippedSum) {
            entry.insert(QLatin1String("noted"), shippedSum);
            upkeep.changedByUser << name;
        }
        // Entries whose case did not change are reinserted unchanged and do not count as a change.
        record.insert(name, entry);
    }

    if (record != recordBefore) {
        const QJsonObject root{{QLatin1String("format"), kFormat},
                               {QLatin1String("version"), kVersion},
                               {QLatin1String("templates"), record}};
        if (!ReplaceFileContents(recordPath, QJsonDocument(root).toJson(QJsonDocument::Indented)))
            problems << QString::fromUtf8("Nie można zapisać pliku %1").arg(recordPath);
    }
    return upkeep;
}

QString ChangedTemplatesNote(const QStringList& names, const QString& shippedDir)
{
    // Only the folder is turned to native separators for display; the names are joined as they
    // are.
    return QString::fromUtf8("Szablony raportów zmienione przez Ciebie zostały zachowane: %1.\n"
                             "Szablony dostarczone z tą wersją programu mają nowe pola; "
                             "znajdziesz je w folderze %2.")
        .arg(names.join(QStringLiteral(", ")), QDir::toNativeSeparators(shippedDir));
}
