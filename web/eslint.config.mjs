// The page's own JavaScript: the event routing inlined into the page, and the page's tests.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['router.js'],
    languageOptions: { ecmaVersion: 2015, sourceType: 'script', globals: { ...globals.browser } },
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
