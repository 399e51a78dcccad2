#include "cli/cli_usage.h"

QString UsageText()
{
    return QString::fromUtf8(
        "Usage:\n"
        "  tamblor-calc single       --kind K --amount X --due D --paid-on D [--paid X] [--rate R]\n"
        "  tamblor-calc installments --kind K --paid-on D --list FILE\n"
        "  tamblor-calc advances     --kind K --due D --debt X --list FILE\n"
        "\n"
        "Computes Polish late-payment interest from the day after the due date up to and\n"
        "including the day of payment, as the desktop program does, and prints the rows and\n"
        "the three totals (Kwota odsetek, Ilość dni, DO ZAPŁATY).\n"
        "\n"
        "Commands:\n"
        "  single        interest on one amount; --paid X makes it a partial payment of X,\n"
        "                without it the debt is paid in full; --rate R is the annual rate in\n"
        "                percent (0 to 200) of contractual interest\n"
        "  installments  interest on a list of overdue installments all paid on --paid-on\n"
        "  advances      interest on a debt of --debt due on --due, repaid by a list of advances\n"
        "\n"
        "Common options:\n"
        "  --tables DIR    folder with St_pod.txt and St_ust.txt (default: the program's folder)\n"
        "  --config FILE   settings file (default: odsetki.ini in the program's folder;\n"
        "                  missing = defaults)\n"
        "  --locale NAME   regional settings such as pl_PL or en_US (default: the system's;\n"
        "                  C/POSIX gives Polish)\n"
        "  --format F      text (default: an aligned table with the totals under it), csv, or json\n"
        "  --help, -h      this text\n"
        "  --version       the program's version\n"
        "\n"
        "Values:\n"
        "  K     podatkowe | ustawowe | umowne (single only)\n"
        "  D     a date written yyyy-mm-dd\n"
        "  X, R  decimal numbers, \".\" or \",\" as the point\n"
        "  FILE  a list file (.dat) as the program saves it\n"
        "\n"
        "The program's folder is the folder of tamblor-calc; an installed copy uses the\n"
        "user's data folder (~/.local/share/tamblor) as the window program does, and the\n"
        "shipped tables while the user has none there.\n"
        "Options take their value as the next argument or after \"=\" (--amount=12,5).\n"
        "Table and list files are read with either \".\" or \",\" as their decimal point.\n"
        "Nothing is ever written.\n"
        "\n"
        "Exit status:\n"
        "  0  the result was printed\n"
        "  1  the calculation refused its input; the reason is printed on stderr\n"
        "     (with --format json: {\"refusal\": \"...\"} on stdout)\n"
        "  2  a usage error, or a file that is missing or cannot be read\n");
}

QString UsageHint()
{
    return QStringLiteral("Try 'tamblor-calc --help' for more information.");
}
