#pragma once
#include <QString>
#include <QStringList>

// Keeps the report templates of a user's folder up to date with the shipped
// ones. The program notes the checksum (SHA-256) of every template it seeds in
// "szablony.json" beside them; at each start a copy whose bytes are still
// those it seeded, or those of a template an earlier version shipped, is one
// the user never changed and is replaced by the shipped template. A copy the
// user changed is kept, and is named once per shipped version so that the
// user can be told the shipped template has new fields.
//
// {"format": "tamblor-seeded-templates", "version": 1,
//  "templates": {"odsetki.frf": {"seeded": "<sha-256>", "noted": "<sha-256>"}}}

struct TemplateUpkeep {
    QStringList replaced;        // untouched copies now the shipped template
    QStringList changedByUser;   // kept copies whose shipped template is new since the last note
};

// The checksums of the templates earlier versions of the program shipped: a
// copy seeded before checksums were noted is untouched when it is one of these.
const QStringList& EarlierShippedTemplates();

// For every *.frf in shippedDir: records the checksum of a copy just seeded,
// replaces an untouched copy, and names a changed one the first time its
// shipped template differs. What cannot be written is appended to `problems`.
TemplateUpkeep UpdateUserTemplates(const QString& shippedDir, const QString& userDir, QStringList& problems,
                                   const QStringList& earlierShipped = EarlierShippedTemplates());

// The note shown once for the copies the user changed: they were kept, and
// the shipped templates in shippedDir have new fields.
QString ChangedTemplatesNote(const QStringList& names, const QString& shippedDir);
