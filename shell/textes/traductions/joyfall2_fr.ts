<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Aide</name>
    <message>
        <source>Press any key to start</source>
        <extracomment>First line of the hint over the board while the first level waits to start; one short line.</extracomment>
        <translation>Appuyez sur une touche pour jouer</translation>
    </message>
    <message>
        <source>F1: menu · F7: help</source>
        <extracomment>Second line of the hint: F1 opens the menu, F7 this help. Keep &quot;F1&quot; and &quot;F7&quot;.</extracomment>
        <translation>F1&#xa0;: menu · F7&#xa0;: aide</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>Title of the help panel; one line, large font.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Line up %1 of one color across, down or diagonally to clear them.
Clear every smiley to finish the level.</source>
        <extracomment>The goal, at the top of the help panel, in a narrow box: two sentences, each starting on its own line (&quot;
&quot; between them). %1 is the number of cells a line needs (4); the four directions are horizontal, vertical and the two diagonals.</extracomment>
        <translation>Alignez %1 cases d&apos;une même couleur, en ligne, en colonne ou en diagonale, pour les effacer.
Effacez tous les smileys pour finir le niveau.</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>What a key does, beside the key in the help panel; a box of about 14 letters. Moving the falling capsule left and right.</extracomment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <extracomment>Turning the falling capsule (see &quot;Move&quot;).</extracomment>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>Making the falling capsule fall faster (see &quot;Move&quot;).</extracomment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Pause, menu</source>
        <extracomment>Enter and F1: pause the game with the menu, and resume it (see &quot;Move&quot;).</extracomment>
        <translation>Pause, menu</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>F2 (see &quot;Move&quot;).</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <extracomment>F3: the sound on or off (see &quot;Move&quot;).</extracomment>
        <translation>Son on/off</translation>
    </message>
    <message>
        <source>Skin</source>
        <extracomment>F4: choosing the game&apos;s look, a bitmap file, not a person&apos;s skin (see &quot;Move&quot;).</extracomment>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>F5: the table of the best games (see &quot;Move&quot;).</extracomment>
        <translation>Records</translation>
    </message>
    <message>
        <source>Your keys</source>
        <extracomment>F6: choosing one&apos;s own keys for the moves (see &quot;Move&quot;).</extracomment>
        <translation>Vos touches</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>F7: this help (see &quot;Move&quot;).</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Hide the game</source>
        <extracomment>Escape: the game hides at once behind an icon, a boss key (see &quot;Move&quot;).</extracomment>
        <translation>Cacher le jeu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Ctrl with Plus, Minus or 0: the game&apos;s size (see &quot;Move&quot;).</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key, as the language&apos;s keyboards print it.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>The Escape key, as the language&apos;s keyboards print it.</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Ctrl +/−/0</source>
        <extracomment>The zoom keys: Ctrl with Plus, Minus or 0. Name Ctrl as the language&apos;s keyboards print it; keep &quot;+/−/0&quot;.</extracomment>
        <translation>Ctrl +/−/0</translation>
    </message>
    <message>
        <source>Gamepad: d-pad or stick to move, A to rotate, Start to pause.</source>
        <extracomment>Under the keys of the help panel, in at most three short lines.</extracomment>
        <translation>Manette&#xa0;: croix ou stick pour déplacer, A pour tourner, Start pour la pause.</translation>
    </message>
    <message>
        <source>Close • F7</source>
        <extracomment>Link closing the help panel. Keep &quot; • F7&quot;, the key that opens and closes it.</extracomment>
        <translation>Fermer • F7</translation>
    </message>
</context>
<context>
    <name>Compteurs</name>
    <message>
        <source>LEVEL</source>
        <extracomment>Caption above the level counter, in capitals; a box of about 7 capital letters.</extracomment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>SMILEYS</source>
        <extracomment>Caption above the count of smileys left on the board, in capitals; about 7 letters.</extracomment>
        <translation>SMILEYS</translation>
    </message>
</context>
<context>
    <name>DialogueSkin</name>
    <message>
        <source>Choose a skin</source>
        <extracomment>Title of the dialog choosing a skin file (skin: the game&apos;s look, a bitmap).</extracomment>
        <translation>Choisir un skin</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <extracomment>The file type the skin chooser lists: the word for skins, then &quot;(*.bmp)&quot; as it is.</extracomment>
        <translation>Skins (*.bmp)</translation>
    </message>
</context>
<context>
    <name>Dialogues</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the game&apos;s dialogs (new game, keys).</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Erreurs</name>
    <message>
        <source>The saved game could not be read and has been reset.</source>
        <extracomment>Message box at start-up: the saved game was damaged and has been erased.</extracomment>
        <translation>La partie sauvegardée n&apos;a pas pu être lue et a été remise à zéro.</translation>
    </message>
    <message>
        <source>This skin could not be loaded; the default skin is used instead.</source>
        <extracomment>Message box after choosing a skin file (the game&apos;s look) that is not a usable bitmap.</extracomment>
        <translation>Ce skin n&apos;a pas pu être chargé&#xa0;: le skin par défaut le remplace.</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>Hall of Fame</source>
        <extracomment>Title of the panel listing the best games played on this computer; one line, large font.</extracomment>
        <translation>Tableau des records</translation>
    </message>
    <message>
        <source>level %1 · %2</source>
        <extracomment>Under each name of the table: %1 the level reached, %2 the date of the game (written 2026-12-18 in every language).</extracomment>
        <translation>niveau %1 · %2</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Shown instead of the table while no game has been played.</extracomment>
        <translation>Aucune partie pour l&apos;instant</translation>
    </message>
    <message>
        <source>Online hall of fame</source>
        <extracomment>Link to the web page of the players&apos; hall of fame.</extracomment>
        <translation>Records en ligne</translation>
    </message>
    <message>
        <source>Close • F5</source>
        <extracomment>Link closing the panel. Keep &quot; • F5&quot;, the key that opens and closes it.</extracomment>
        <translation>Fermer • F5</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>No mail program could be opened. Copy this message and send it by e-mail yourself.</source>
        <extracomment>Message box after the record panel&apos;s send link when no mail program could be opened; the mail&apos;s text follows in a box the player can select and copy.</extracomment>
        <translation>Aucun logiciel de messagerie n&apos;a pu être ouvert. Copiez ce message et envoyez-le vous-même par e-mail.</translation>
    </message>
    <message>
        <source>To: %1</source>
        <extracomment>Above the mail&apos;s text: %1 is the address to send it to.</extracomment>
        <translation>À&#xa0;: %1</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <extracomment>Above the mail&apos;s text: %1 is the mail&apos;s subject.</extracomment>
        <translation>Objet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button putting the mail&apos;s text on the clipboard.</extracomment>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Clear every smiley by lining up %1 of the same color!</source>
        <extracomment>The help sentence under the flags of the menu, in about four lines of a narrow box. %1 is the number of cells of one color a line needs (4).</extracomment>
        <translation>Supprimez tous les smileys en formant des rangées de %1 couleurs identiques&#x202f;!</translation>
    </message>
    <message>
        <source>High score</source>
        <extracomment>Above the best score and its holder&apos;s name, at the bottom of the menu.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>New game • F2</source>
        <extracomment>Menu link; keep &quot; • F2&quot;, the key that does the same.</extracomment>
        <translation>Nouvelle partie • F2</translation>
    </message>
    <message>
        <source>Sound|On • F3</source>
        <extracomment>Menu link switching the sound, while it is on: &quot;Sound&quot; and its state, split by &quot;|&quot; (the menu&apos;s style). Keep &quot; • F3&quot;.</extracomment>
        <translation>Son|On • F3</translation>
    </message>
    <message>
        <source>Sound|Off • F3</source>
        <extracomment>The same link while the sound is off.</extracomment>
        <translation>Son|Off • F3</translation>
    </message>
    <message>
        <source>Skin • F4</source>
        <extracomment>Menu link choosing the game&apos;s skin: its look (a bitmap file), not a person&apos;s skin. Keep &quot; • F4&quot;.</extracomment>
        <translation>Skin • F4</translation>
    </message>
    <message>
        <source>Hall of Fame • F5</source>
        <extracomment>Menu link showing the table of the best games. Keep &quot; • F5&quot;.</extracomment>
        <translation>Records • F5</translation>
    </message>
    <message>
        <source>Pause|On • Enter</source>
        <extracomment>Menu link that blinks while the game is paused: the pause is on; the key resumes the game. Name the Enter key as the language&apos;s keyboards print it.</extracomment>
        <translation>Pause|On • Entrée</translation>
    </message>
    <message>
        <source>Panic • Esc</source>
        <extracomment>Menu link that hides the game at once behind an icon (a boss key). Name the Escape key as the language&apos;s keyboards print it.</extracomment>
        <translation>Panique • Échap</translation>
    </message>
    <message>
        <source>Help • F7</source>
        <extracomment>Menu link showing how to play: the goal and the keys. Keep &quot; • F7&quot;.</extracomment>
        <translation>Aide • F7</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Paused</source>
        <extracomment>The word in the small box over the board while the game is paused; about 8 letters.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game over!</source>
        <extracomment>The words in the small box over the board when the game is lost; about 10 letters.</extracomment>
        <translation>Perdu&#x202f;!</translation>
    </message>
</context>
<context>
    <name>NouveauJeu</name>
    <message>
        <source>Do you want to abandon the game in progress?</source>
        <extracomment>Question before a new game replaces the game being played (buttons OK and Cancel).</extracomment>
        <translation>Voulez-vous abandonner la partie en cours&#x202f;?</translation>
    </message>
    <message>
        <source>Which level do you want to start at?</source>
        <extracomment>Question above the buttons 1, 5, 10, 15 and 20: the level the new game starts at.</extracomment>
        <translation>À quel niveau souhaitez-vous démarrer&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Panique</name>
    <message>
        <source>Back to game</source>
        <extracomment>The menu of the notification-area icon while the game hides: shows the game again.</extracomment>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The menu of the notification-area icon: ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Rejeu</name>
    <message>
        <source>Replay ×%1 · Esc</source>
        <extracomment>Banner over the window&apos;s title while a game of the hall of fame is played back: %1 the speed (1, 2, 4 or 8 times). Esc ends the playback. Very short: the title bar is narrow.</extracomment>
        <translation>Rejeu ×%1 · Échap</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <extracomment>The same banner while the playback is paused (Space plays on).</extracomment>
        <translation>Rejeu en pause</translation>
    </message>
    <message>
        <source>Replay over · Esc</source>
        <extracomment>The same banner once the replayed game has reached its end; Esc goes back to the game.</extracomment>
        <translation>Rejeu terminé · Échap</translation>
    </message>
    <message>
        <source>No replay of this game</source>
        <extracomment>In a row of the hall of fame, in place of its level and date, when the player chose a game whose replay was not kept (games played before replays existed).</extracomment>
        <translation>Pas de rejeu pour cette partie</translation>
    </message>
    <message>
        <source>This replay cannot be read</source>
        <extracomment>As above, when the game&apos;s replay file is damaged or unreadable.</extracomment>
        <translation>Ce rejeu est illisible</translation>
    </message>
</context>
<context>
    <name>SaisieRecord</name>
    <message>
        <source>Congratulations!</source>
        <extracomment>Title of the panel that opens when a game beats the record; one line, large font.</extracomment>
        <translation>Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>You just beat the previous record!</source>
        <translation>Vous venez de battre le précédent record&#x202f;!</translation>
    </message>
    <message>
        <source>:: Send score ::</source>
        <extracomment>Link that prepares an e-mail with the new record for the online hall of fame. Keep the &quot;::&quot; around it.</extracomment>
        <translation>:: Envoyer score ::</translation>
    </message>
    <message>
        <source>(by e-mail, to appear in the hall of fame)</source>
        <extracomment>Under the send link, in at most three short lines (line breaks allowed).</extracomment>
        <translation>(envoi par mail
pour apparaître dans le
tableau des records)</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Put into the name box when there is no record holder yet; stored as the name when the player types nothing.</extracomment>
        <translation>Votre nom</translation>
    </message>
</context>
<context>
    <name>Touches</name>
    <message>
        <source>Keys • F6</source>
        <extracomment>Title of the dialog where the player chooses the keys of the moves. Keep &quot; • F6&quot;.</extracomment>
        <translation>Touches • F6</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A move of the falling piece, beside the key that does it; also ends &quot;This key is already used: %1.&quot;.</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A move of the falling piece (see &quot;Left&quot;).</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Rotate</source>
        <extracomment>A move of the falling piece: turning it (see &quot;Left&quot;).</extracomment>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>A move of the falling piece: dropping it faster (see &quot;Left&quot;).</extracomment>
        <translation>Descente</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <extracomment>On a move&apos;s button while it waits for the new key.</extracomment>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>This key is reserved by the game.</source>
        <extracomment>A key the game keeps for its commands (F1 to F7, Escape, Enter…).</extracomment>
        <translation>Cette touche est réservée au jeu.</translation>
    </message>
    <message>
        <source>This key is already used: %1.</source>
        <extracomment>%1: the move that already has that key (&quot;Left&quot;, &quot;Rotate&quot;…).</extracomment>
        <translation>Cette touche est déjà utilisée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The arrow keys and the numeric keypad always work.</source>
        <translation>Les flèches et le pavé numérique fonctionnent toujours.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <extracomment>Button that gives every move its original key back.</extracomment>
        <translation>Par défaut</translation>
    </message>
</context>
</TS>
