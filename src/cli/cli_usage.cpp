/*
 * Builds the help text of tamblor-calc and the one-line hint printed under a usage error.
 * UsageText decodes one long UTF-8 text and fills its only placeholder, %1 in the --tables line,
 * with the table file names that TableFileNames reads from kRateTableFiles. The list of tables in
 * the help therefore follows that list and is never typed a second time. Neither function keeps
 * any state, so they can be called in any order and as often as needed, each call building its
 * text afresh.
 */
#include "cli/cli_usage.h"

#include <QStringList>

#include "rates/rate_table_files.h"

namespace {

// "St_pod.txt, St_ust.txt and St_han.txt": every table the program keeps.
QString TableFileNames()
{
    // The names are gathered in the order kRateTableFiles gives them, and that order is the order
    // the help prints them in.
    QStringList names;
    for (const RateTableFile& file : kRateTableFiles)
        names << QString::fromUtf8(file.fileName);
    // kRateTableFiles must hold at least one entry, because QStringList::takeLast needs a
    // non-empty list. After this line, names holds every name but the last.
    const QString last = names.takeLast();
    // Trace with three names (St_pod.txt, St_ust.txt, St_han.txt): names is left with the first
    // two, and joining them gives "St_pod.txt, St_ust.txt", to which " and St_han.txt" is added.
    // With two names the join is the first name alone, giving "a and b" without a comma. With one
    // name, names is empty after takeLast and that single name is returned as it is.
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

// The adjacent string literals are joined by the compiler into one byte string. QString::fromUtf8
// is what turns its Polish letters and signs (ł, ą, §, ¹) into the right characters. A plain
// Latin-1 reading would garble every one of them.
QString UsageText()
{
    // QString::arg replaces only the lowest-numbered %n marker, here the single %1. The "50 %" and
    // "150 %" in the K line are left alone because the "%" is followed by a blank, not a digit.
    // Any new "%" written directly before a digit in this text would be read as a marker and could
    // be replaced or shift which one arg fills. Lines are broken by explicit "\n" and indented by
    // hand, so a change in wording has to keep the columns of the command, option and value lists
    // aligned.
    return QString::fromUtf8(
        "Usage:\n"
        "  tamblor-calc single       --kind K --amount X --due D --paid-on D [--paid X] [--rate R]\n"
        "                            [--compensation-eur-rate E]\n"
        "  tamblor-calc installments --kind K --paid-on D --list FILE\n"
        "  tamblor-calc advances     --kind K --due D --debt X --list FILE\n"
        "  tamblor-calc settle       --kind K --debt X --due D --as-of D --list FILE\n"
        "                            [--order interest-first|principal-first] [--rate R]\n"
        "  tamblor-calc rates update --from URL|FILE [--from URL|FILE] [--apply] [--ca-file PEM]\n"
        "  tamblor-calc rates eur    --for-due D [--from URL|FILE] [--cache FILE] [--ca-file PEM]\n"
        "  tamblor-calc case         FILE.json|FILE.csv [--as-of D] [--kind K]\n"
        "                            [--order interest-first|principal-first]\n"
        "                            [--document nota|wezwanie|zestawienie --report FILE\n"
        "                             [--date D]]\n"
        "\n"
        "Computes Polish late-payment interest from the day after the due date up to and\n"
        "including the day of payment, as the desktop program does, and prints the rows and\n"
        "the three totals (Kwota odsetek, Ilość dni, DO ZAPŁATY), the date of the rate table's\n"
        "newest row, and a note when the rates may have changed since (the last day more than\n"
        "45 days after that row, the tables not updated from the NBP since that day).\n"
        "\n"
        "Commands:\n"
        "  single        interest on one amount; --paid X makes it a partial payment of X,\n"
        "                without it the debt is paid in full; --rate R is the annual rate in\n"
        "                percent (0 to 200) of contractual interest; from 2016-01-01 a rate\n"
        "                above the maximum interest for delay (twice the statutory rate,\n"
        "                art. 481 § 2¹ KC) is named under the totals and, unless the settings\n"
        "                file says OgraniczUmowne=0, computed at that maximum;\n"
        "                --compensation-eur-rate E adds to commercial interest the recovery\n"
        "                compensation (40, 70 or 100 EUR by the amount and the due date) at\n"
        "                the NBP's average euro rate E of the last business day of the month\n"
        "                before the due date's month\n"
        "  installments  interest on a list of overdue installments all paid on --paid-on\n"
        "  advances      interest on a debt of --debt due on --due, repaid by a list of advances\n"
        "  settle        what each payment of a list (the advances' list form) paid of the\n"
        "                interest and of a debt of --debt due on --due, and what is owed on\n"
        "                --as-of: tax kinds split each payment in proportion to the arrear\n"
        "                and its interest (art. 55 § 2 Ordynacji podatkowej), ustawowe, umowne\n"
        "                and handlowe pay the interest first (art. 451 § 1 KC) or with\n"
        "                --order principal-first the debt first; --rate R as for single\n"
        "  rates update  the rows that the NBP's rates (its XML current table or archive, from an\n"
        "                https address or a saved file) give for the rate tables, by the tax,\n"
        "                statutory and commercial formulas; --apply adds those that do not\n"
        "                conflict with a row of the same day, all tables or none, and keeps in\n"
        "                the settings file (OstatniaAktualizacja) the newest day the source\n"
        "                vouches for (an address: today; a file: its newest decision or\n"
        "                publication day); takes --tables, --config, --locale;\n"
        "                an address is fetched by tamblor-nbp-fetch beside this program, which\n"
        "                trusts the certificates of --ca-file PEM besides the system's\n"
        "  rates eur     the NBP's average euro rate (table A) of the last business day of the\n"
        "                month before the month of D (weekends and Polish public holidays\n"
        "                skipped): from the cache of rates fetched before (kursy_eur.json, or\n"
        "                --cache FILE), else fetched from the NBP or read from\n"
        "                --from, and then kept in the cache; --format json\n"
        "  case          every claim of a case file (.json) or of a spreadsheet's claims (.csv,\n"
        "                which needs --as-of; --kind for rows without \"Rodzaj\") settled as\n"
        "                settle does, with the recovery compensation of commercial claims, and\n"
        "                the case's totals; a .csv is read a row at a time;\n"
        "                --document writes a document of the case to the --report file:\n"
        "                nota (NOTA ODSETKOWA, the claims paid late), wezwanie (WEZWANIE DO\n"
        "                ZAPŁATY, what is left to pay, with the deadline of the settings) or\n"
        "                zestawienie (Zestawienie odsetek: the periods and the payments of\n"
        "                every claim); --date D is the document's date (default: today);\n"
        "                the place and the account number come from the settings file\n"
        "                (Miejscowosc, NumerRachunku, TerminWezwania)\n"
        "\n"
        "Common options:\n"
        "  --tables DIR    folder with %1\n"
        "                  (default: the program's folder)\n"
        "  --config FILE   settings file (default: odsetki.ini in the program's folder;\n"
        "                  missing = defaults)\n"
        "  --locale NAME   regional settings such as pl_PL or en_US (default: the system's;\n"
        "                  C/POSIX gives Polish)\n"
        "  --format F      text (default: an aligned table with the totals under it), csv, or json\n"
        "  --rounding R    how tax interest is rounded, over the settings file's choice:\n"
        "                  law (by the rule in force on the last day of interest: to 10 groszy\n"
        "                  up to 2005-12-31, to full złoty from 2006-01-01) or 10gr (always\n"
        "                  to 10 groszy)\n"
        "  --report FILE   also write the calculation's report to FILE, as PDF, ODT, HTML,\n"
        "                  plain text or CSV of the rows by its extension (.pdf, .odt,\n"
        "                  .html or .htm, .txt, .csv); no window is shown\n"
        "  --description TEXT  the report's \"Opis dodatkowy\" (with --report)\n"
        "  --templates DIR folder with the report templates odsetki.frf, ods01.frf,\n"
        "                  ods03.frf, rozliczenie.frf and the documents' nota_odsetkowa.frf,\n"
        "                  wezwanie_do_zaplaty.frf and zestawienie_odsetek.frf (with --report;\n"
        "                  default: the program's folder)\n"
        "  --help, -h      this text\n"
        "  --version       the program's version\n"
        "\n"
        "Values:\n"
        "  K     podatkowe | ustawowe | umowne (single, settle) | podatkowe-obnizone (50 % of\n"
        "        the tax rate) | podatkowe-podwyzszone (150 % of the tax rate); the last two\n"
        "        for interest from 2016-01-01 on | handlowe (commercial transactions, from\n"
        "        2013-04-28 on)\n"
        "  D     a date written yyyy-mm-dd\n"
        "  X, R, E  decimal numbers, \".\" or \",\" as the point\n"
        "  FILE  a list file (.dat) as the program saves it\n"
        "\n"
        "The program's folder is the folder of tamblor-calc; an installed copy uses the\n"
        "user's data folder (~/.local/share/tamblor) as the window program does, and the\n"
        "shipped tables while the user has none there.\n"
        "Options take their value as the next argument or after \"=\" (--amount=12,5).\n"
        "Table and list files are read with either \".\" or \",\" as their decimal point.\n"
        "Nothing is written but the --report file, and the tables and settings of\n"
        "rates update --apply.\n"
        "\n"
        "Exit status:\n"
        "  0  the result was printed\n"
        "  1  the calculation refused its input; the reason is printed on stderr\n"
        "     (with --format json: {\"refusal\": \"...\"} on stdout)\n"
        "  2  a usage error, a file that is missing or cannot be read, or a report that\n"
        "     cannot be written; for rates update also an NBP file that cannot be fetched\n"
        "     or read, or a table that cannot be written\n")
        .arg(TableFileNames());
}

// Printed under a usage error so that the short error line is not followed by the whole help text.
QString UsageHint()
{
    // The program name is written literally here, not read from the running executable's path, so
    // a renamed binary still prints "tamblor-calc".
    return QStringLiteral("Try 'tamblor-calc --help' for more information.");
}
