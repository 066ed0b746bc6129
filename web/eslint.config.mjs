// The page's own JavaScript: its script's parts, inlined into the page, and the page's tests.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['script/*.js'],
    // The parts share one scope in the page, and Module, the presenter once started, is the page's.
    languageOptions: { ecmaVersion: 2015, sourceType: 'script', globals: { ...globals.browser, Module: 'writable' } },
  },
  {
    files: ['tests/**/*.mjs'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      // What the tests run inside the page reaches the presenter through its Module.
      globals: { ...globals.node, ...globals.browser, Module: 'readonly' },
    },
  },
];
