// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/feedback/misspelling.h"

#include <QTest>

// Tests analyseMisspelling and the texts built from its result: compact marks, error kinds, spoken
// feedback, letters spelled aloud and the hint of letters already right.
class tst_Misspelling : public QObject {
    Q_OBJECT

private slots:
    void realMisspellings_data();
    void realMisspellings();
    void comparedAsAnswers_data();
    void comparedAsAnswers();
    void spokenText_data();
    void spokenText();
    void spelledAloud();
    void rightLettersHint_data();
    void rightLettersHint();
};

namespace {

// Lets rows write accents, combining marks and Greek letters as UTF-16 escapes.
QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

// Joins the code of each kind in misspelling.kinds with commas, in the same order, so the result
// can be compared with a table's kinds column. For example, "tommorow" for "tomorrow" gives
// "doubled,undoubled".
QString kindCodes(const Misspelling &misspelling)
{
    QStringList codes;
    for (ErrorKind kind : misspelling.kinds)
        codes.append(errorKindCode(kind));
    return codes.join(u',');
}

// Misspellings found in learners' writing: the word, the attempt, the marks a teacher would
// make ([word's letters>typed letters]) and each error's kind in reading order.
const struct {
    // The right spelling, as UTF-8.
    const char *word;
    // The learner's attempt, as UTF-8.
    const char *typed;
    // The compact marks expected: "[x>]" means x was left out, "[>x]" means x was added, and
    // "[a>b]" means a was written as b. A pair like "[ei>ie]" is a swap.
    const char *marks;
    // Comma-separated kind codes, one for each bracket in marks. A letter missing beside its own
    // double is "undoubled" ("occur[r>]ed"), while elsewhere it is "left-out" ("gover[n>]ment").
    // An extra copy of a neighbour is "doubled", and any other extra letter is "added".
    const char *kinds;
} RealMisspellings[] = {
    {"definitely", "definately", "defin[i>a]tely", "wrong"},
    {"receive", "recieve", "rec[ei>ie]ve", "swapped"},
    {"separate", "seperate", "sep[a>e]rate", "wrong"},
    {"accommodate", "accomodate", "accom[m>]odate", "undoubled"},
    {"occurred", "occured", "occur[r>]ed", "undoubled"},
    {"beginning", "begining", "begin[n>]ing", "undoubled"},
    {"until", "untill", "until[>l]", "doubled"},
    {"weird", "wierd", "w[ei>ie]rd", "swapped"},
    {"tomorrow", "tommorow", "tom[>m]or[r>]ow", "doubled,undoubled"},
    {"necessary", "neccessary", "nec[>c]essary", "doubled"},
    {"government", "goverment", "gover[n>]ment", "left-out"},
    {"environment", "enviroment", "enviro[n>]ment", "left-out"},
    {"achieve", "acheive", "ach[ie>ei]ve", "swapped"},
    {"acquire", "aquire", "a[c>]quire", "left-out"},
    {"address", "adress", "ad[d>]ress", "undoubled"},
    {"apparent", "apparant", "appar[e>a]nt", "wrong"},
    {"argument", "arguement", "argu[>e]ment", "added"},
    {"believe", "beleive", "bel[ie>ei]ve", "swapped"},
    {"calendar", "calender", "calend[a>e]r", "wrong"},
    {"cemetery", "cemetary", "cemet[e>a]ry", "wrong"},
    {"committee", "commitee", "commit[t>]ee", "undoubled"},
    {"conscious", "concious", "con[s>]cious", "left-out"},
    {"embarrass", "embarass", "embar[r>]ass", "undoubled"},
    {"existence", "existance", "exist[e>a]nce", "wrong"},
    {"foreign", "foriegn", "for[ei>ie]gn", "swapped"},
    {"friend", "freind", "fr[ie>ei]nd", "swapped"},
    {"guarantee", "garantee", "g[u>]arantee", "left-out"},
    {"harass", "harrass", "har[>r]ass", "doubled"},
    {"immediately", "immediatly", "immediat[e>]ly", "left-out"},
    {"independent", "independant", "independ[e>a]nt", "wrong"},
    {"knowledge", "knowlege", "knowle[d>]ge", "left-out"},
    {"library", "libary", "lib[r>]ary", "left-out"},
    {"maintenance", "maintainance", "maint[e>a][>i]nance", "wrong,added"},
    {"millennium", "millenium", "millen[n>]ium", "undoubled"},
    {"mischievous", "mischievious", "mischiev[>i]ous", "added"},
    {"noticeable", "noticable", "notic[e>]able", "left-out"},
    {"occasion", "occassion", "occas[>s]ion", "doubled"},
    {"occasion", "ocasion", "oc[c>]asion", "undoubled"},
    {"occurrence", "occurence", "occur[r>]ence", "undoubled"},
    {"possession", "posession", "pos[s>]ession", "undoubled"},
    {"privilege", "priviledge", "privile[>d]ge", "added"},
    {"pronunciation", "pronounciation", "pron[>o]unciation", "added"},
    {"publicly", "publically", "public[>a]l[>l]y", "added,doubled"},
    {"questionnaire", "questionaire", "question[n>]aire", "undoubled"},
    {"recommend", "reccomend", "rec[>c]om[m>]end", "doubled,undoubled"},
    {"referred", "refered", "refer[r>]ed", "undoubled"},
    {"relevant", "relevent", "relev[a>e]nt", "wrong"},
    {"rhythm", "rythm", "r[h>]ythm", "left-out"},
    {"schedule", "schedual", "schedu[>a]l[e>]", "added,left-out"},
    {"sentence", "sentance", "sent[e>a]nce", "wrong"},
    {"successful", "succesful", "succes[s>]ful", "undoubled"},
    {"surprise", "suprise", "su[r>]prise", "left-out"},
    {"tendency", "tendancy", "tend[e>a]ncy", "wrong"},
    {"threshold", "threshhold", "thresh[>h]old", "doubled"},
    {"truly", "truely", "tru[>e]ly", "added"},
    {"tongue", "tounge", "to[>u]ng[u>]e", "added,left-out"},
    {"vacuum", "vaccum", "vac[u>c]um", "wrong"},
    {"wednesday", "wensday", "we[d>]n[e>]sday", "left-out,left-out"},
    {"which", "wich", "w[h>]ich", "left-out"},
    {"whether", "wether", "w[h>]ether", "left-out"},
    {"writing", "writting", "writ[>t]ing", "doubled"},
    {"written", "writen", "writ[t>]en", "undoubled"},
    {"grammar", "grammer", "gramm[a>e]r", "wrong"},
    {"height", "heighth", "height[>h]", "added"},
    {"license", "lisence", "li[c>s]en[s>c]e", "wrong,wrong"},
    {"lightning", "lightening", "light[>e]ning", "added"},
    {"misspell", "mispell", "mis[s>]pell", "undoubled"},
    {"neighbour", "nieghbour", "n[ei>ie]ghbour", "swapped"},
    {"parallel", "paralel", "paral[l>]el", "undoubled"},
    {"pastime", "pasttime", "past[>t]ime", "doubled"},
    {"perseverance", "perseverence", "persever[a>e]nce", "wrong"},
    {"precede", "preceed", "prece[de>ed]", "swapped"},
    {"receipt", "reciept", "rec[ei>ie]pt", "swapped"},
    {"restaurant", "restaraunt", "resta[u>]ra[>u]nt", "left-out,added"},
    {"ridiculous", "rediculous", "r[i>e]diculous", "wrong"},
    {"siege", "seige", "s[ie>ei]ge", "swapped"},
    {"supersede", "supercede", "super[s>c]ede", "wrong"},
    {"twelfth", "twelth", "twel[f>]th", "left-out"},
    {"tyranny", "tyrany", "tyran[n>]y", "undoubled"},
    {"unnecessary", "unecessary", "un[n>]ecessary", "undoubled"},
    {"vicious", "viscious", "vi[>s]cious", "added"},
    {"disappear", "dissapear", "dis[>s]ap[p>]ear", "doubled,undoubled"},
    {"disappoint", "dissapoint", "dis[>s]ap[p>]oint", "doubled,undoubled"},
    {"dilemma", "dilemna", "dilem[m>n]a", "wrong"},
    {"exaggerate", "exagerate", "exag[g>]erate", "undoubled"},
    {"exercise", "excercise", "ex[>c]ercise", "added"},
    {"experience", "experiance", "experi[e>a]nce", "wrong"},
    {"familiar", "familar", "famil[i>]ar", "left-out"},
    {"fascinate", "facinate", "fa[s>]cinate", "left-out"},
    {"February", "Febuary", "Feb[r>]uary", "left-out"},
    {"fluorescent", "florescent", "fl[u>]orescent", "left-out"},
    {"forty", "fourty", "fo[>u]rty", "added"},
    {"gauge", "guage", "g[au>ua]ge", "swapped"},
    {"hygiene", "hygene", "hyg[i>]ene", "left-out"},
    {"intelligence", "inteligence", "intel[l>]igence", "undoubled"},
    {"interrupt", "interupt", "inter[r>]upt", "undoubled"},
    {"irresistible", "irresistable", "irresist[i>a]ble", "wrong"},
    {"laboratory", "labratory", "lab[o>]ratory", "left-out"},
    {"liaison", "liason", "lia[i>]son", "left-out"},
    {"medieval", "medeival", "med[ie>ei]val", "swapped"},
    {"minuscule", "miniscule", "min[u>i]scule", "wrong"},
    {"mortgage", "morgage", "mor[t>]gage", "left-out"},
    {"occasionally", "occasionaly", "occasional[l>]y", "undoubled"},
    {"official", "offical", "offic[i>]al", "left-out"},
    {"omission", "ommision", "om[>m]is[s>]ion", "doubled,undoubled"},
    {"opportunity", "oppertunity", "opp[o>e]rtunity", "wrong"},
    {"parliament", "parliment", "parli[a>]ment", "left-out"},
    {"peculiar", "peculier", "peculi[a>e]r", "wrong"},
    {"persistent", "persistant", "persist[e>a]nt", "wrong"},
    {"piece", "peice", "p[ie>ei]ce", "swapped"},
    {"probably", "probly", "prob[a>][b>]ly", "left-out,left-out"},
    {"professor", "proffesor", "prof[>f]es[s>]or", "doubled,undoubled"},
    {"propaganda", "propoganda", "prop[a>o]ganda", "wrong"},
    {"psychology", "psycology", "psyc[h>]ology", "left-out"},
    {"recognize", "reconize", "reco[g>]nize", "left-out"},
    {"religious", "religous", "relig[i>]ous", "left-out"},
    {"remember", "rember", "rem[e>][m>]ber", "left-out,left-out"},
    {"sacrilegious", "sacreligious", "sacr[i>e]l[e>i]gious", "wrong,wrong"},
    {"seize", "sieze", "s[ei>ie]ze", "swapped"},
    {"speech", "speach", "spe[e>a]ch", "wrong"},
    {"strength", "strenght", "streng[th>ht]", "swapped"},
    {"succeed", "suceed", "suc[c>]eed", "undoubled"},
    {"their", "thier", "th[ei>ie]r", "swapped"},
    {"thorough", "thourough", "tho[>u]rough", "added"},
    {"together", "togehter", "toge[th>ht]er", "swapped"},
    {"university", "univercity", "univer[s>c]ity", "wrong"},
    {"vegetable", "vegtable", "veg[e>]table", "left-out"},
    {"village", "villiage", "vill[>i]age", "added"},
    {"weather", "wheather", "w[>h]eather", "added"},
    {"beautiful", "beautifull", "beautiful[>l]", "doubled"},
    {"different", "diffrent", "diff[e>]rent", "left-out"},
    {"because", "becuase", "bec[au>ua]se", "swapped"},
    {"business", "buisness", "bu[si>is]ness", "swapped"},
    {"chocolate", "choclate", "choc[o>]late", "left-out"},
    {"field", "feild", "f[ie>ei]ld", "swapped"},
    {"language", "langauge", "lang[ua>au]ge", "swapped"},
    {"people", "poeple", "p[eo>oe]ple", "swapped"},
    {"school", "shcool", "s[ch>hc]ool", "swapped"},
    {"science", "sceince", "sc[ie>ei]nce", "swapped"},
    {"again", "agian", "ag[ai>ia]n", "swapped"},
    {"answer", "anser", "ans[w>]er", "left-out"},
    {"elephant", "elefant", "ele[p>f][h>]ant", "wrong,left-out"},
    {"Rhythmus", "Rytmus", "R[h>]yt[h>]mus", "left-out,left-out"},
    {"Mädchen", "Madchen", "M[ä>a]dchen", "wrong"},
    {"Straße", "Strase", "Stra[ß>s]e", "wrong"},
    {"Fahrrad", "Fahrad", "Fahr[r>]ad", "undoubled"},
    {"wahrscheinlich", "warscheinlich", "wa[h>]rscheinlich", "left-out"},
    {"Standard", "Standart", "Standar[d>t]", "wrong"},
    {"nämlich", "nähmlich", "nä[>h]mlich", "added"},
    {"Maschine", "Maschiene", "Maschi[>e]ne", "added"},
    {"Reparatur", "Reperatur", "Rep[a>e]ratur", "wrong"},
    {"Gebühr", "Gebür", "Gebü[h>]r", "left-out"},
    {"endgültig", "entgültig", "en[d>t]gültig", "wrong"},
    {"tolerant", "tollerant", "tol[>l]erant", "doubled"},
    {"développement", "dévelopement", "dévelop[p>]ement", "undoubled"},
    {"connexion", "connection", "conne[x>c][>t]ion", "wrong,added"},
    {"appeler", "apeller", "ap[p>]el[>l]er", "undoubled,doubled"},
    {"mariage", "marriage", "mar[>r]iage", "doubled"},
    {"adresse", "addresse", "ad[>d]resse", "doubled"},
    {"exercice", "exercise", "exerci[c>s]e", "wrong"},
    {"langage", "language", "lang[>u]age", "added"},
    {"événement", "évènement", "év[é>è]nement", "wrong"},
    {"bibliothèque", "bibliotèque", "bibliot[h>]èque", "left-out"},
    {"apercevoir", "appercevoir", "ap[>p]ercevoir", "doubled"},
    {"professeur", "proffesseur", "prof[>f]esseur", "doubled"},
    {"accueil", "acceuil", "acc[ue>eu]il", "swapped"},
};

} // namespace

void tst_Misspelling::realMisspellings_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("kinds");
    // One row per table entry, named for example "receive as recieve". addRow formats the UTF-8
    // bytes with %s.
    for (const auto &row : RealMisspellings) {
        QTest::addRow("%s as %s", row.word, row.typed)
            << QString::fromUtf8(row.word) << QString::fromUtf8(row.typed)
            << QString::fromUtf8(row.marks) << QString::fromLatin1(row.kinds);
    }
}

void tst_Misspelling::realMisspellings()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(QString, marks);
    QFETCH(QString, kinds);

    // The word comes first and the attempt second. Marks are written from the word's side.
    const Misspelling misspelling = analyseMisspelling(word, typed);
    // compact() must give exactly the teacher's marks, including where each bracket falls when a
    // letter could be matched more than one way.
    QCOMPARE(misspelling.compact(), marks);
    QCOMPARE(kindCodes(misspelling), kinds);
    // mainKind() must be the first kind in reading order. For example, "maint[e>a][>i]nance" has
    // main kind "wrong", not "added".
    QCOMPARE(errorKindCode(misspelling.mainKind()), kinds.section(u',', 0, 0));
    // Every table row holds at least one error, so none may count as right.
    QVERIFY(!misspelling.isRight());
}

void tst_Misspelling::comparedAsAnswers_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marks");

    // Case is ignored when comparing. The marks spell the word as it should be, "London", not as
    // it was typed.
    QTest::newRow("right, other case") << "London"
                                       << "lONDON"
                                       << "London";
    // An uppercase attempt with decomposed accents (E plus combining acute) still counts as right,
    // so comparison looks past both case and normalisation form.
    QTest::newRow("accent typed decomposed")
        << text(u"\u00e9l\u00e8ve") << text(u"E\u0301LE\u0300VE") << text(u"\u00e9l\u00e8ve");
    // The word itself is given decomposed, yet the marks show the precomposed letters. A dropped
    // accent is marked as a wrong letter, like "M[ä>a]dchen" in the table.
    QTest::newRow("accent left off, decomposed word")
        << text(u"e\u0301le\u0300ve") << "eleve" << text(u"[\u00e9>e]l[\u00e8>e]ve");
    // A combining accent joins the letter before it. The attempt is one wrong letter, a becoming
    // á, not an added mark.
    QTest::newRow("combining accent added") << "ami" << text(u"a\u0301mi") << text(u"[a>\u00e1]mi");
    // An empty attempt marks every letter of the word as left out, one bracket each.
    QTest::newRow("nothing typed") << "cat"
                                   << ""
                                   << "[c>][a>][t>]";
    // A trailing space is not trimmed: it is marked as an added character.
    QTest::newRow("stray space") << "horse"
                                 << "horse "
                                 << "horse[> ]";
    // Uppercase sigma at the end matches the final form ς, so case folding takes that letter into
    // account.
    QTest::newRow("greek final sigma")
        << text(u"\u03bb\u03bf\u03b3\u03bf\u03c2") << text(u"\u039b\u039f\u0393\u039f\u03a3")
        << text(u"\u03bb\u03bf\u03b3\u03bf\u03c2");
}

void tst_Misspelling::comparedAsAnswers()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(QString, marks);

    const Misspelling misspelling = analyseMisspelling(word, typed);
    QCOMPARE(misspelling.compact(), marks);
    // A result is right exactly when its marks hold no bracket.
    QCOMPARE(misspelling.isRight(), !marks.contains(u'['));
}

void tst_Misspelling::spokenText_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");

    // Errors next to each other are spoken as one change. The wrong p and the missing h become "p
    // h became f".
    QTest::newRow("neighbouring errors said together") << "elephant"
                                                       << "elefant"
                                                       << "you wrote e-l-e-f-a-n-t: p h became f";
    // A swap names the word's two letters in their right order.
    QTest::newRow("swap") << "receive"
                          << "recieve"
                          << "you wrote r-e-c-i-e-v-e: e and i were swapped";
    QTest::newRow("one left out") << "government"
                                  << "goverment"
                                  << "you wrote g-o-v-e-r-m-e-n-t: a letter was left out: n";
    // Letters left out together share one phrase, in the plural, with the letters separated by
    // spaces.
    QTest::newRow("two left out together") << "probably"
                                           << "probly"
                                           << "you wrote p-r-o-b-l-y: letters were left out: a b";
    // Errors apart from each other get their own phrases, joined with "; ", in reading order.
    QTest::newRow("added, then left out apart")
        << "tomorrow"
        << "tommorow"
        << "you wrote t-o-m-m-o-r-o-w: m was added; a letter was left out: r";
    QTest::newRow("two added together") << "cat"
                                        << "caxyt"
                                        << "you wrote c-a-x-y-t: x y were added";
    // The attempt is spelled as typed, in capitals here, and so is the added letter.
    QTest::newRow("letters as typed") << "Paris"
                                      << "PARRIS"
                                      << "you wrote P-A-R-R-I-S: R was added";
}

void tst_Misspelling::spokenText()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(QString, spoken);

    QCOMPARE(analyseMisspelling(word, typed).spokenText(), spoken);
}

void tst_Misspelling::spelledAloud()
{
    // Letters are joined with ", ".
    QCOMPARE(::spelledAloud(QStringLiteral("elephant")), QStringLiteral("e, l, e, p, h, a, n, t"));
    // A letter with a combining accent is one letter.
    QCOMPARE(::spelledAloud(text(u"ca\u0301fe")), text(u"c, \u00e1, f, e"));
    // An apostrophe is spelled as a letter of its own.
    QCOMPARE(::spelledAloud(QStringLiteral("don't")), QStringLiteral("d, o, n, ', t"));
}

void tst_Misspelling::rightLettersHint_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("attempts");
    QTest::addColumn<QString>("hint");

    // Letters are compared after aligning the attempt with the word, not by position. For example,
    // "a n t" are shown though in "elefant" they sit one place earlier, while p and h become "_".
    QTest::newRow("aligned, not by index")
        << "elephant" << QStringList{"elefant"} << "e l e _ _ a n t";
    // Both swapped letters are hidden, even though each appears in the attempt.
    QTest::newRow("swap shows neither") << "receive" << QStringList{"recieve"} << "r e c _ _ v e";
    // An extra letter shifts nothing, so every letter of "until" is shown.
    QTest::newRow("added letter hides nothing") << "until" << QStringList{"untill"} << "u n t i l";
    // A letter shown by any attempt is shown. "xxxphxxx" gives p and h, and "elefant" gives the
    // rest.
    QTest::newRow("every attempt counts")
        << "elephant" << QStringList{"elefant", "xxxphxxx"} << "e l e p h a n t";
    // Letters never matched are shown as "_", one per letter, separated by spaces.
    QTest::newRow("nothing right") << "cat" << QStringList{"dog"} << "_ _ _";
}

void tst_Misspelling::rightLettersHint()
{
    QFETCH(QString, word);
    QFETCH(QStringList, attempts);
    QFETCH(QString, hint);

    QCOMPARE(::rightLettersHint(word, attempts), hint);
}

QTEST_GUILESS_MAIN(tst_Misspelling)
#include "tst_misspelling.moc"
