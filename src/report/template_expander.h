#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <map>

#include "base/regional_settings.h"

// The three events of a user data set, as a band walks it.
struct UserDatasetEvents {
    std::function<void()> first;
    std::function<void()> next;
    std::function<void(bool& eof)> checkEOF;
};

// What a template is expanded against: the value callback (a name and an empty
// value to fill; a value left invalid prints nothing), the data sets bands may be
// bound to by name, and the regional settings that date values print in.
struct TemplateBindings {
    std::function<void(const QString& name, QVariant& value)> getValue;
    std::map<QString, UserDatasetEvents> datasets;
    RegionalSettings regional;
};

struct PreparedReport {
    bool ok = false;
    QString html;       // the finished report when ok
    QString problem;    // why it could not be prepared otherwise
};

// Expands a report template: HTML in Qt's rich-text subset where [name] in the
// text stands for a variable and a repeating band is marked by two comments,
//
//   <!--band frUserDataset1--> <tr><td>[od_daty]</td>...</tr> <!--/band-->
//
// The band is printed once for each record of its data set (First, then Next
// until CheckEOF reports the end); it is left out when the set has no records.
// Values are HTML-escaped; date values print in the short date format. Markup,
// comments and style sheets are copied as they are. A band that is not closed,
// is closed without being opened, is nested in another, or is bound to a data
// set that is not there makes the template fail to prepare.
PreparedReport ExpandTemplate(const QString& templateHtml, const TemplateBindings& bindings);
