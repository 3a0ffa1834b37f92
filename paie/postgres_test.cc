#include "paie/postgres.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "paie/commande.h"
#include "paie/pg_test_outils.h"

namespace orvalis::paie {
namespace {

TEST(SqlPourPostgresTest, ParametresEtNomsAvecCapitales) {
  EXPECT_EQ(SqlPourPostgres("SELECT lIdSalarie, mois FROM lignes WHERE mois = ? AND ordre > ?"),
            "SELECT \"lIdSalarie\", mois FROM lignes WHERE mois = $1 AND ordre > $2");
  // Numbered parameters keep their number, however often they appear.
  EXPECT_EQ(SqlPourPostgres("WHERE a <= ?1 AND b <= ?1 AND c = ?2"), "WHERE a <= $1 AND b <= $1 AND c = $2");
  // Literals, quoted names and comments are left as written.
  EXPECT_EQ(SqlPourPostgres("WHERE x = 'Val?d''Or CodeCumul' AND \"CodeCumul\" = ? -- Voir?\n"),
            "WHERE x = 'Val?d''Or CodeCumul' AND \"CodeCumul\" = $1 -- Voir?\n");
  // Keywords in capitals, names in lower case, numbers: unchanged.
  EXPECT_EQ(SqlPourPostgres("SELECT count(*) FROM t2 LIMIT 10"), "SELECT count(*) FROM t2 LIMIT 10");
  EXPECT_EQ(SqlPourPostgres("ORDER BY IdCumul"), "ORDER BY \"IdCumul\"");
}

TEST(AdressePostgresTest, Formes) {
  EXPECT_TRUE(EstAdressePostgres("postgresql://paie@serveur/commune"));
  EXPECT_TRUE(EstAdressePostgres("postgres://serveur/commune"));
  EXPECT_TRUE(EstAdressePostgres("postgresql://"));
  EXPECT_TRUE(EstAdressePostgres("host=/tmp dbname=paie"));
  EXPECT_TRUE(EstAdressePostgres("service=paie"));
  EXPECT_FALSE(EstAdressePostgres("/var/paie/commune.db"));
  EXPECT_FALSE(EstAdressePostgres("commune.db"));
}

// libpq's message of a refused connection spans lines (the reason, then a tab and a hint):
// the run's error keeps it on one.
TEST(ConnexionRefuseeTest, MessageSurUneLigne) {
  try {
    OuvreMagasinPostgres("host=/nonexistent-orvalis dbname=paie");
    FAIL();
  } catch (const ErreurConnexion& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.find('\n'), std::string::npos) << m;
    EXPECT_EQ(m.find('\t'), std::string::npos) << m;
    EXPECT_EQ(m.find("\\n"), std::string::npos) << m;
    EXPECT_EQ(m.rfind("cannot connect to host=/nonexistent-orvalis dbname=paie: ", 0), 0u) << m;
    EXPECT_TRUE(Contient(m, "failed: No such file or directory Is the server running"));
  }
}

TEST(SansMotDePasseTest, UriChaineEtEnvironnement) {
  const std::string uri = "postgresql://paie:S3cr%3Bt@serveur/commune";
  EXPECT_EQ(SansMotDePasse("cannot connect to " + uri + ": refused", uri),
            "cannot connect to postgresql://paie:********@serveur/commune: refused");
  // The password decoded from the URI is masked too, wherever a message repeats it.
  EXPECT_EQ(SansMotDePasse("user paie with S3cr;t", uri), "user paie with ********");
  const std::string chaine = "host=serveur password='a b;c' dbname=paie";
  EXPECT_EQ(SansMotDePasse("bad: " + chaine, chaine), "bad: host=serveur password=******** dbname=paie");
  EXPECT_EQ(SansMotDePasse("PASSWORD=abc", ""), "password=********");
  setenv("PGPASSWORD", "Env1r0nn3ment", 1);
  EXPECT_EQ(SansMotDePasse("x Env1r0nn3ment y", "host=serveur"), "x ******** y");
  unsetenv("PGPASSWORD");
  // A message without a password is left whole.
  EXPECT_EQ(SansMotDePasse("table 'taux' is missing", uri), "table 'taux' is missing");
}

class MotDePasseTest : public MoteurTest {
 protected:
  int Lance(const std::vector<std::string>& args, bool terminal = false) {
    sortie_.str("");
    erreurs_.str("");
    return CommandePaie(args, sortie_, erreurs_, terminal);
  }
  std::string Uri(const std::string& motDePasse, const std::string& schema) const {
    return "postgresql://orvalis_mdp:" + motDePasse + "@/postgres?host=" +
           ServeurPgTest::Instance().Dossier() + "&options=-csearch_path%3D" + schema;
  }
  std::ostringstream sortie_, erreurs_;
};

INSTANTIATE_TEST_SUITE_P(PostgreSQL, MotDePasseTest, ::testing::Values(Moteur::PostgreSQL), NomMoteur);

// A password never appears: not in a refused connection, not in an error of the store, not
// in the progress or the summary of a run.
TEST_P(MotDePasseTest, JamaisAffiche) {
  if (ServeurPgTest::Instance().Dossier().empty()) GTEST_SKIP() << "the password role is on the test server only";
  Sql(ServeurPgTest::Instance().Admin(), "GRANT ALL ON SCHEMA " + schema_ + " TO orvalis_mdp");
  const std::string faux = "Faux-Mot-2-Passe";
  EXPECT_EQ(Lance({"paie", "--store", Uri(faux, schema_), "2024-03"}), kStatutAcces);
  EXPECT_TRUE(Contient(erreurs_.str(), "password authentication failed for user \"orvalis_mdp\""));
  EXPECT_TRUE(Contient(erreurs_.str(), "orvalis_mdp:********@"));
  EXPECT_FALSE(Contient(erreurs_.str(), faux));

  const std::string bon = Uri(kMotDePasseTest, schema_);
  ASSERT_EQ(Lance({"demo", "--store", bon, "--agents", "3"}), 0) << erreurs_.str();
  EXPECT_FALSE(Contient(sortie_.str(), kMotDePasseTest));
  EXPECT_TRUE(Contient(sortie_.str(), "orvalis_mdp:********@"));
  ASSERT_EQ(Lance({"paie", "--store", bon, "2024-03"}, true), 0) << erreurs_.str();
  EXPECT_TRUE(Contient(erreurs_.str(), "3/3 employees"));
  EXPECT_FALSE(Contient(sortie_.str() + erreurs_.str(), kMotDePasseTest));
  // An error of the store after the connection: the month is already computed.
  EXPECT_EQ(Lance({"paie", "--store", bon, "2024-03"}), kStatutEntree);
  EXPECT_TRUE(Contient(erreurs_.str(), "already computed"));
  EXPECT_FALSE(Contient(erreurs_.str(), kMotDePasseTest));
  // A malformed address that repeats the password.
  EXPECT_EQ(Lance({"paie", "--store", bon + "&inconnu=" + kMotDePasseTest, "2024-03"}), kStatutAcces);
  EXPECT_FALSE(Contient(erreurs_.str(), kMotDePasseTest)) << erreurs_.str();
  // Through PGPASSWORD, with no password in the address.
  setenv("PGPASSWORD", kMotDePasseTest, 1);
  const std::string sansMotDePasse = "host=" + ServeurPgTest::Instance().Dossier() +
                                     " dbname=postgres user=orvalis_mdp options='-c search_path=" + schema_ + "'";
  EXPECT_EQ(Lance({"paie", "--store", sansMotDePasse, "2024-03", "--replace"}), 0) << erreurs_.str();
  unsetenv("PGPASSWORD");
  EXPECT_FALSE(Contient(sortie_.str() + erreurs_.str(), kMotDePasseTest));
}

// What the address leaves out comes from libpq's environment: PGHOST, PGDATABASE, PGUSER,
// PGOPTIONS, or a service file.
TEST_P(MotDePasseTest, AdresseParLEnvironnementEtParUnService) {
  if (ServeurPgTest::Instance().Dossier().empty()) GTEST_SKIP() << "needs the test server's socket";
  const std::string c = Commune(2);
  const std::string dossier = ServeurPgTest::Instance().Dossier();
  setenv("PGHOST", dossier.c_str(), 1);
  setenv("PGDATABASE", "postgres", 1);
  setenv("PGUSER", "postgres", 1);
  setenv("PGOPTIONS", ("-c search_path=" + schema_).c_str(), 1);
  EXPECT_EQ(Lance({"paie", "--store", "postgresql://", "2024-03"}), 0) << erreurs_.str();
  EXPECT_TRUE(Contient(sortie_.str(), "month 2024-03: 2 employees"));
  for (const char* v : {"PGHOST", "PGDATABASE", "PGUSER", "PGOPTIONS"}) unsetenv(v);

  const std::string services = Chemin("services.conf");
  {
    std::ofstream f(services);
    f << "[paie]\nhost=" << dossier << "\ndbname=postgres\nuser=postgres\noptions=-c search_path="
      << schema_ << "\n";
  }
  setenv("PGSERVICEFILE", services.c_str(), 1);
  EXPECT_EQ(Lance({"bulletins", "service=paie", "2024-03", Chemin("b")}), 0) << erreurs_.str();
  unsetenv("PGSERVICEFILE");
  EXPECT_TRUE(std::filesystem::exists(Chemin("b/index.html")));
}

}  // namespace
}  // namespace orvalis::paie
