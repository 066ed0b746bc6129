// Every JavaScript file of the tree, run from its root (the test eslint_page, web/tests/CMakeLists.txt):
// what the page holds, the page's tests, the benchmarks and the build's and tools' own programs. A
// file that no block below names still gets the recommended rules, with no globals, so that a new
// kind of file fails until it is given its place here.
import js from '@eslint/js';
import globals from 'globals';

export default [
  // The builds are not linted: what they hold is generated, emscripten's scripts and the bundle of
  // fflate's inflate (web/inflate.js is its source, linted below) among it.
  { ignores: ['build*/'] },
  js.configs.recommended,
  { linterOptions: { reportUnusedDisableDirectives: 'error' } },
  {
    // The page's own script, its parts run as they are in every browser the page supports. The parts
    // share one scope in the page, and Module, the presenter once started, is the page's.
    files: ['web/script/**/*.js'],
    languageOptions: { ecmaVersion: 2015, sourceType: 'script', globals: { ...globals.browser, Module: 'writable' } },
  },
  {
    // The inflate's source, an ES module that the build bundles for the same browsers.
    files: ['web/inflate.js'],
    languageOptions: { ecmaVersion: 2015, sourceType: 'module', globals: { ...globals.browser } },
  },
  {
    // The site's service worker, in the browsers that have service workers; the build writes its
    // build's files above it, as site.
    files: ['web/site/sw.js'],
    languageOptions: { ecmaVersion: 2017, sourceType: 'script', globals: { ...globals.serviceworker } },
  },
  {
    // Programs that node runs: the build's, the tools', the tests' and the benchmarks'.
    files: ['**/*.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node } },
  },
  {
    // What the tests and the benchmarks run inside the page reaches the presenter through its Module.
    files: ['web/tests/**/*.mjs', 'bench/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser, Module: 'readonly' } },
  },
];
