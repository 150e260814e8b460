/* Side-by-side peer: the Princeton C library (Debian's wordnet-dev) doing the builder's walk:
 * every noun and adjective lemma of the index files, exact lookups with index_lookup in the
 * order noun, verb, adjective, adverb, each synset read with read_synset, the same picking rule.
 * Usage: wordnet_c_walk [--wide-numbers] [--dump FILE]  (database directory: WNSEARCHDIR). */
#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wn.h>

/* --wide-numbers reads numbers as 64-bit (strtol on this platform), the way a walk written
 * with strtol would; the builder's rule is 32-bit, so 1000000000000 is not a number there. */
static int wide_numbers = 0;

static int reads_as_positive_int(const char *word) {
  const char *p = word;
  int negative = 0;
  long long value = 0;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (*p == '\0') return 0;
  for (; *p; ++p) {
    if (!isdigit((unsigned char)*p)) return 0;
    value = value * 10 + (*p - '0');
    if (value > (long long)INT_MAX + 1 && !wide_numbers) return 0;
    if (value > LLONG_MAX / 10 - 10) return 0;
  }
  if (negative) value = -value;
  return value > 0 && (wide_numbers || value <= INT_MAX);
}

static int usable(const char *word) {
  const char *p;
  int all_upper = 1;
  if (strpbrk(word, "|&@:\"()_-0123456789") != NULL) return 0;
  for (p = word; *p; ++p) {
    if (!(*p >= 'A' && *p <= 'Z')) all_upper = 0;
  }
  return !all_upper;
}

/* read_synset leaves an adjective's syntactic marker, "(a)", "(p)" or "(ip)", glued to the word;
 * it is a note on usage, not part of the word, so it is cut off before the word is judged. */
static void strip_marker(char *word) {
  static const char *markers[] = {"(a)", "(p)", "(ip)"};
  size_t n = strlen(word), k;
  for (k = 0; k < 3; ++k) {
    size_t m = strlen(markers[k]);
    if (n > m && strcmp(word + n - m, markers[k]) == 0) { word[n - m] = '\0'; return; }
  }
}

static const char *pos_name(int pos) {
  switch (pos) {
    case NOUN: return "Noun";
    case VERB: return "Verb";
    case ADJ: return "Adjective";
    default: return "Adverb";
  }
}

static long walk(const char *group_name, const char *index_path, FILE *out, long *synsets) {
  static const int order[] = {NOUN, VERB, ADJ, ADV};
  char line[16384];
  long records = 0, lemmas = 0;
  FILE *index = fopen(index_path, "r");
  if (index == NULL) { perror(index_path); exit(1); }
  while (fgets(line, sizeof line, index) != NULL) {
    char lemma[1024];
    int served = 0, k;
    if (line[0] == ' ' || sscanf(line, "%1023s", lemma) != 1) continue;
    ++lemmas;
    for (k = 0; k < 4; ++k) {
      IndexPtr idx = index_lookup(lemma, order[k]);
      int s;
      if (idx == NULL) continue;
      for (s = 0; s < idx->off_cnt; ++s) {
        SynsetPtr syn = read_synset(order[k], idx->offset[s], lemma);
        int w, digit = 0;
        ++*synsets;
        if (syn == NULL) continue;
        if (!served) {
          for (w = 0; w < syn->wcount; ++w) {
            if (order[k] == ADJ) strip_marker(syn->words[w]);
            digit |= reads_as_positive_int(syn->words[w]);
          }
          for (w = 0; !digit && w < syn->wcount; ++w) {
            if (usable(syn->words[w])) {
              ++records;
              served = 1;
              if (out) fprintf(out, "%s\t%s\t%s\t%s\t%s\n", group_name, lemma, syn->words[w], pos_name(order[k]), syn->defn);
              break;
            }
          }
        }
        free_synset(syn);
      }
      free_index(idx);
    }
  }
  fclose(index);
  printf("%s: %ld lemmas, %ld records\n", group_name, lemmas, records);
  return records;
}

int main(int argc, char **argv) {
  FILE *out = NULL;
  long synsets = 0;
  char path[4096];
  const char *dir = getenv("WNSEARCHDIR") ? getenv("WNSEARCHDIR") : "/usr/share/wordnet";
  struct timespec start, done;
  int i;
  for (i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--wide-numbers") == 0) wide_numbers = 1;
    else if (strcmp(argv[i], "--dump") == 0 && i + 1 < argc) out = fopen(argv[++i], "w");
  }
  clock_gettime(CLOCK_MONOTONIC, &start);
  if (wninit() != 0) { fprintf(stderr, "wninit failed\n"); return 1; }
  snprintf(path, sizeof path, "%s/index.noun", dir);
  walk("Noun", path, out, &synsets);
  snprintf(path, sizeof path, "%s/index.adj", dir);
  walk("Adjective", path, out, &synsets);
  clock_gettime(CLOCK_MONOTONIC, &done);
  if (out) fclose(out);
  printf("synsets returned: %ld\ntotal: %.1f ms\n", synsets,
         (done.tv_sec - start.tv_sec) * 1e3 + (done.tv_nsec - start.tv_nsec) / 1e6);
  return 0;
}
